// Compacts the map store with VACUUM INTO and an fsync'd atomic rename.
#include "store/MapCompaction.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "store/MapSchema.h"
#include "store/SqliteDb.h"

namespace store {

namespace {

bool SyncPath(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool CompactMapFile(const std::filesystem::path& store) noexcept {
    std::filesystem::path copy = store.parent_path() / kMapCopyFileName;
    std::error_code ec;
    try {
        // VACUUM INTO refuses an existing file: a copy left by an interrupted run goes first.
        std::filesystem::remove(copy, ec);
        if (ec) {
            return false;
        }
        {
            SqliteDb db = SqliteDb::Open(store);
            SqliteStatement vacuum = db.Prepare("VACUUM INTO ?");
            vacuum.BindText(1, copy.string());
            vacuum.Step();
        }
        auto perms = std::filesystem::status(store, ec).permissions();
        if (!ec) {
            std::filesystem::permissions(copy, perms, ec);
        }
        // The copy must be on disk before it takes the store's name, and the rename before we
        // report back; otherwise a crash could leave a store name pointing at lost data.
        if (!SyncPath(copy, O_RDONLY) || std::rename(copy.c_str(), store.c_str()) != 0) {
            std::filesystem::remove(copy, ec);
            return false;
        }
        SyncPath(store.parent_path().empty() ? "." : store.parent_path(), O_RDONLY | O_DIRECTORY);
        return true;
    } catch (...) {
        std::filesystem::remove(copy, ec);
        return false;
    }
}

}  // namespace store
