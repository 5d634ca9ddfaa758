// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the empty map store "map.mdb" that ships beside the game: both tables, no records.
//
// Usage: tolvane-make-map-store [--force] PATH
// An existing file that already holds both tables is kept (it may hold a saved map) unless
// --force is given; anything else at PATH is replaced. The new file is written beside PATH and
// renamed into place, so PATH is never left half-made.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "store/MapSchema.h"
#include "store/SqliteDb.h"

namespace {

bool IsUsableStore(const std::filesystem::path& path) {
    try {
        store::SqliteDb db = store::SqliteDb::Open(path);
        return store::HasMapStoreSchema(db);
    } catch (const store::SqliteError&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool force = argc == 3 && std::strcmp(argv[1], "--force") == 0;
    if (argc != 2 && !force) {
        std::fprintf(stderr, "usage: %s [--force] PATH\n", argv[0]);
        return 2;
    }
    std::filesystem::path target = argv[argc - 1];
    std::error_code ec;
    if (!force && std::filesystem::exists(target, ec) && IsUsableStore(target)) {
        std::filesystem::last_write_time(target, std::filesystem::file_time_type::clock::now(), ec);
        return 0;
    }
    std::filesystem::path temp = target;
    temp += ".new";
    try {
        if (!target.parent_path().empty()) {
            std::filesystem::create_directories(target.parent_path());
        }
        std::filesystem::remove(temp);
        {
            store::SqliteDb db = store::SqliteDb::Open(temp, /*create=*/true);
            store::CreateMapStoreSchema(db);
            db.Close();
        }
        std::filesystem::rename(temp, target);
    } catch (const std::exception& e) {
        std::filesystem::remove(temp, ec);
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
