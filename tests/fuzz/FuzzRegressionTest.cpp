// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every committed fuzz seed and every input that once broke a loader.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Runs four fuzz entry points as ordinary tests over files on disk. Each Target pairs an entry
// with a folder name, and the test feeds it the bytes of the files in that folder under corpus and
// regressions. The names declared here must match what TOLVANE_FUZZ_ENTRY expands to in each
// target, or the program does not link.
extern "C" int FuzzIniEntry(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzCatalogueEntry(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzObjectsEntry(const std::uint8_t* data, std::size_t size);
extern "C" int FuzzMapStoreEntry(const std::uint8_t* data, std::size_t size);

namespace {

using Entry = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    // Serves as folder name and as test name suffix, so it may hold only letters, digits and
    // underscores.
    const char* name;
    Entry entry;
};

class FuzzRegression : public testing::TestWithParam<Target> {};

TEST_P(FuzzRegression, EveryKnownInputLoadsWithoutFault) {
    const std::filesystem::path root = std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/fuzz";
    int replayed = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const auto dir = root / folder / GetParam().name;
        // Either folder may be absent; the count at the end fails only if neither gave an input.
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& file : std::filesystem::directory_iterator(dir)) {
            if (file.path().filename().string().starts_with("."))
                continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            SCOPED_TRACE(file.path().string());
            // The entries return 0 whenever they return, so a fault shows as a crash or abort.
            EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), 0);
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no seed inputs for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Loaders, FuzzRegression,
                         testing::Values(Target{"ini", FuzzIniEntry},
                                         Target{"catalogue", FuzzCatalogueEntry},
                                         Target{"objects", FuzzObjectsEntry},
                                         Target{"map_store", FuzzMapStoreEntry}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
