// SPDX-License-Identifier: GPL-3.0-or-later
// Texture-line rules of the catalogue scan and the case-insensitive file lookup.
#include <gtest/gtest.h>

#include <sstream>

#include "render/TextureScan.h"

namespace render {
namespace {

TEST(TextureScan, LineRules) {
    struct Case {
        const char* line;
        bool counts;
        const char* name;
    };
    const Case cases[] = {
        {"Texture1=BLD_1A", true, "BLD_1A"},
        {"TEXTURE1=BLD_1A", true, "BLD_1A"},    // key in capitals
        {"Textures=BLD_2A", true, "BLD_2A"},    // any key starting with "texture"
        {"texture = BLD_1A", true, " BLD_1A"},  // blanks are kept: no such resource
        {"Texture1=A=B", true, "A=B"},          // everything after the first "="
        {"Texture1=", true, ""},
        {" Texture1=BLD_1A", false, ""},  // leading blank
        {";Texture1=BLD_1A", false, ""},
        {"[Texture]", false, ""},
        {"Textur=BLD_1A", false, ""},
        {"TexCount=11", false, ""},
        {"Texture", false, ""},  // no "=": not a key line
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string name = "unchanged";
        EXPECT_EQ(TextureNameOfLine(c.line, name), c.counts) << c.line;
        if (c.counts) {
            EXPECT_EQ(name, c.name) << c.line;
        }
    }
}

TEST(TextureScan, ScansEverySectionInFileOrderWithoutLineEndings) {
    std::istringstream in(
        "[Buildings]\r\nHouses=1\r\n[House1]\r\nName=Hut\r\nTexture1=BLD_1A\r\n"
        "Texture2=BLD_1B\r\n[Road]\r\nTEXTURE1=ROAD_1\r\n Texture2=ROAD_2\r\nTexture3=BLD_1A");
    EXPECT_EQ(ScanTextureLines(in),
              (std::vector<std::string>{"BLD_1A", "BLD_1B", "ROAD_1", "BLD_1A"}));
}

TEST(TextureScan, MissingFileListsNothing) {
    EXPECT_TRUE(ScanTextureFile("/nonexistent/tolvane/buildings.ini").empty());
}

TEST(TextureScan, SplitsBaseSprites) {
    EXPECT_EQ(SplitBaseSprites("GRASS,GRASS_MASK,SPOT,SELECT"),
              (std::vector<std::string>{"GRASS", "GRASS_MASK", "SPOT", "SELECT"}));
    EXPECT_EQ(SplitBaseSprites("GRASS"), (std::vector<std::string>{"GRASS"}));
}

}  // namespace
}  // namespace render
