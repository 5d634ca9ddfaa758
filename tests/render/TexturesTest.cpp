// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the sprites at start-up and finding them by name.
#include <gtest/gtest.h>

#include <set>

#include "platform/Strings.h"
#include "render/Textures.h"

namespace render {
namespace {

const std::filesystem::path kFixtures = TOLVANE_SOURCE_DIR "/tests/render/fixtures";
constexpr const char* kBase = "GRASS,GRASS_MASK,SPOT,SELECT";

// Resources by name, letter case ignored; each sprite is 1 pixel high and as wide as its
// position in the list, so copies can be told apart.
BitmapLoader FakeResources(std::vector<std::string>* asked = nullptr) {
    static const std::vector<std::string> known = {"GRASS",  "GRASS_MASK", "SPOT",   "SELECT",
                                                   "BLD_1A", "BLD_1B",     "BLD_2A", "ROAD_1"};
    return [asked](std::string_view name) -> std::optional<platform::Surface> {
        if (asked) {
            asked->emplace_back(name);
        }
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (platform::EqualsIgnoreCase(known[i], name)) {
                return platform::Surface(static_cast<int>(i) + 1, 1);
            }
        }
        return std::nullopt;
    };
}

std::vector<std::string> Tags(const Textures& t) {
    std::vector<std::string> tags;
    for (std::size_t i = 0; i < t.Count(); ++i) {
        tags.push_back(t.At(i).Tag);
    }
    return tags;
}

TEST(LoadTextures, BaseSpritesThenBothCataloguesInFileOrder) {
    Textures t;
    LoadTextures(t, kFixtures / "game", kBase, FakeResources());
    // Buildings first (capital keys, a "Textures" key, a line with a leading blank skipped),
    // then objects; BLD_1A is named in both files and loaded twice.
    EXPECT_EQ(Tags(t), (std::vector<std::string>{"GRASS", "GRASS_MASK", "SPOT", "SELECT", "BLD_1A",
                                                 "BLD_1B", "bld_2a", "ROAD_1", "BLD_1A"}));
}

TEST(LoadTextures, GetTextureFindsTheFirstCopyIgnoringCase) {
    Textures t;
    LoadTextures(t, kFixtures / "game", kBase, FakeResources());
    EXPECT_EQ(t.GetTexture("BLD_1A"), &t.At(4));
    EXPECT_EQ(t.GetTexture("bld_1a"), &t.At(4));
    EXPECT_EQ(t.GetTexture("select"), &t.At(3));
    EXPECT_EQ(t.GetTexture("BLD_2A"), &t.At(6));  // tagged as written: bld_2a
    EXPECT_EQ(t.GetTexture("BLD_9C"), nullptr);
    EXPECT_EQ(t.GetTexture(""), nullptr);
}

TEST(LoadTextures, MissingCatalogueFilesListNothing) {
    Textures t;
    LoadTextures(t, kFixtures / "no-such-game", kBase, FakeResources());
    EXPECT_EQ(Tags(t), (std::vector<std::string>{"GRASS", "GRASS_MASK", "SPOT", "SELECT"}));
}

TEST(LoadTextures, ANameWithoutResourceStopsWithItsName) {
    Textures t;
    std::vector<std::string> asked;
    try {
        LoadTextures(t, kFixtures / "blanks", kBase, FakeResources(&asked));
        FAIL() << "expected MissingResourceError";
    } catch (const MissingResourceError& e) {
        // "Texture1 = BLD_1A" asks for " BLD_1A", blank included.
        EXPECT_EQ(e.Resource(), " BLD_1A");
        EXPECT_NE(std::string(e.what()).find("\" BLD_1A\""), std::string::npos);
    }
    EXPECT_EQ(asked.back(), " BLD_1A");
}

TEST(LoadTextures, AMissingBaseSpriteStopsToo) {
    Textures t;
    EXPECT_THROW(LoadTextures(t, kFixtures / "game", "GRASS,NOPE", FakeResources()),
                 MissingResourceError);
}

TEST(Textures, AddedSpritesKeepTheirAddress) {
    Textures t;
    const Texture& first = t.Add("A", platform::Surface(1, 1));
    for (int i = 0; i < 100; ++i) {
        t.Add("X" + std::to_string(i), platform::Surface(1, 1));
    }
    EXPECT_EQ(t.GetTexture("a"), &first);
    EXPECT_EQ(t.Count(), 101u);
}

}  // namespace
}  // namespace render
