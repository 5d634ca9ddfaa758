// SPDX-License-Identifier: GPL-3.0-or-later
// The texts, the asset list, the two data files' texture lines, the hot spots and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "AssetPaths.h"
#include "support/TestFiles.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;

// Checks that the committed texts, asset list, data files, hot spots and sounds agree with each
// other and with the lists in AssetPaths.h. Tests read their files afresh through ReadText, which
// gives empty text when nothing could be read, so a lost file surfaces as failed expectations. The
// data files are viewed in two ways: TextureLines keeps raw names as they stand in the line, while
// ParseIni gives trimmed values by section and key. The catalogue and road tests need both views.
std::string ReadText(const std::string& rel) {
    return test_support::ReadFile(SourcePath(rel)).value_or("");
}

// Splits at '\n' only, so a '\r' before it stays at the end of the line. A final newline adds no
// empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    for (std::string line; std::getline(ss, line);)
        out.push_back(line);
    return out;
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The names the sprite loader takes from a data file: the text after the first "=" of every
// line whose first seven characters are "texture" in any letter case.
std::vector<std::string> TextureLines(const std::string& rel) {
    std::vector<std::string> names;
    for (const std::string& line : Lines(ReadText(rel)))
        if (Lower(line.substr(0, 7)) == "texture") {
            auto eq = line.find('=');
            // A line without "=" gives an empty name instead of being dropped, and nothing is
            // trimmed, so stray blanks and carriage returns reach the test that looks for them.
            names.push_back(eq == std::string::npos ? std::string() : line.substr(eq + 1));
        }
    return names;
}

// section -> key -> value, sections and keys in lower case, blanks around them trimmed.
using Ini = std::map<std::string, std::map<std::string, std::string>>;

std::string Trim(const std::string& s) {
    // Only spaces and tabs are trimmed; a '\r' survives. Text made of blanks alone finds no
    // position and comes back empty.
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

Ini ParseIni(const std::string& rel) {
    Ini ini;
    std::string section;
    for (const std::string& raw : Lines(ReadText(rel))) {
        std::string line = Trim(raw);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // For "[House1]" the bracket is found at 7, so six characters from position 1 are
            // taken and stored as "house1". Without a closing bracket the rest of the line is the
            // name.
            section = Lower(line.substr(1, line.find(']') - 1));
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = Lower(Trim(line.substr(0, eq)));
        // The first value of a repeated key wins. A section enters the map only here, so a header
        // with no keys under it does not count as present.
        if (!ini[section].count(key))
            ini[section][key] = Trim(line.substr(eq + 1));
    }
    return ini;
}

bool BitmapExists(const std::string& name) {
    return fs::exists(SourcePath("assets/bitmaps/" + name + ".png"));
}

TEST(Strings, TextsAreExact) {
    struct Case {
        const char* file;
        const char* text;
    } cases[] = {
        {"assets/strings/toolbar_keys.txt",
         "EXIT,LOAD,SAVE,MAP,CONSTRUCT,ROAD,BLAST,INFO,MUSIC,DEBUG,ABOUT"},
        {"assets/strings/toolbar_items.txt",
         "Exit Game,Load Map,Save Map,,Show Map,,_Construct Buildings,_Road,_Destroy,_Building "
         "Information,,Music Settings,Debug Information,About Tolvane"},
        {"assets/strings/base_sprites.txt", "GRASS,GRASS_MASK,SPOT,SELECT"},
    };
    for (const Case& c : cases) {
        std::string text = ReadText(c.file);
        // Line ends at the end of the file are ignored; everything before them must match byte for
        // byte.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        EXPECT_EQ(text, c.text) << c.file;
    }
}

TEST(AssetList, ListsEveryAssetFileExactlyOnce) {
    std::set<std::string> listed;
    for (const std::string& line : Lines(ReadText("assets/assets.cmake"))) {
        std::string t = Trim(line);
        auto eq = t.find('=');
        if (t.empty() || t[0] == '#' || eq == std::string::npos)
            continue;
        std::string name = t.substr(0, eq);
        // This is the literal text of the CMake variable, not expanded: the name
        // "strings/base_sprites.txt" must be followed by
        // "${PROJECT_SOURCE_DIR}/assets/strings/base_sprites.txt".
        const std::string prefix = "${PROJECT_SOURCE_DIR}/assets/";
        EXPECT_EQ(t.substr(eq + 1), prefix + name) << "path of " << name;
        EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
    }
    std::set<std::string> onDisk;
    // Looks at direct children only, so a folder inside one of these would count as a single
    // entry.
    for (const char* dir : {"bitmaps", "cursors", "icons", "logo", "strings"})
        for (const auto& e : fs::directory_iterator(SourcePath(std::string("assets/") + dir)))
            onDisk.insert(std::string(dir) + "/" + e.path().filename().string());
    // Comparing whole sets catches both a listed file that does not exist and a file on disk that
    // nobody listed.
    EXPECT_EQ(listed, onDisk);
}

TEST(DataFiles, TextureLinesNameExistingSpritesWithoutBlanks) {
    for (const char* file : {"game/data/buildings.ini", "game/data/objects.ini"}) {
        auto names = TextureLines(file);
        // Without this an empty or unreadable file would pass, as the loops below would have
        // nothing to check.
        EXPECT_FALSE(names.empty()) << file;
        for (const std::string& n : names) {
            EXPECT_EQ(n, Trim(n)) << file << ": blanks around \"" << n << "\"";
            EXPECT_EQ(n.find('\r'), std::string::npos) << file << ": carriage return";
            EXPECT_TRUE(BitmapExists(n)) << file << ": no sprite " << n;
        }
        // The key of a texture line is exactly "Texture" and a number, with no blanks.
        for (const std::string& line : Lines(ReadText(file)))
            if (Lower(line.substr(0, 7)) == "texture") {
                std::string key = line.substr(0, line.find('='));
                EXPECT_EQ(key, Trim(key)) << file << ": " << line;
            }
    }
}

TEST(DataFiles, CatalogueUsesEveryBuildingPictureAndItsEntriesAreComplete) {
    Ini ini = ParseIni("game/data/buildings.ini");
    auto loaded = TextureLines("game/data/buildings.ini");
    // loadedSet holds every name found on texture lines; used collects the phase pictures the
    // entries refer to, for the reverse check at the end.
    std::set<std::string> loadedSet(loaded.begin(), loaded.end()), used;
    const std::pair<const char*, const char*> groups[] = {
        {"parks", "park"}, {"houses", "house"}, {"offices", "office"}};
    int entries = 0;
    for (auto [count, word] : groups) {
        // std::atoi gives 0 for missing or non-numeric text, so the greater-than-zero checks here
        // and below also catch absent keys.
        int n = std::atoi(ini["buildings"][count].c_str());
        EXPECT_GT(n, 0) << count;
        for (int i = 1; i <= n; ++i) {
            std::string sec = std::string(word) + std::to_string(i);
            // Must come before ini[sec], which would silently create an empty section.
            ASSERT_TRUE(ini.count(sec)) << sec;
            auto& e = ini[sec];
            ++entries;
            EXPECT_FALSE(e["name"].empty()) << sec;
            int phases = std::atoi(e["phases"].c_str());
            EXPECT_GE(phases, 1) << sec;
            EXPECT_GT(std::atoi(e["phasedays"].c_str()), 0) << sec;
            EXPECT_GT(std::atoi(e["buildcost"].c_str()), 0) << sec;
            EXPECT_GT(std::atoi(e["clearcost"].c_str()), 0) << sec;
            EXPECT_TRUE(loadedSet.count(e["fullview"])) << sec << ": FullView not loaded";
            // With phases = 3 the entry needs texture1 to texture3, and its full view must equal
            // texture3.
            for (int p = 1; p <= phases; ++p) {
                std::string t = e["texture" + std::to_string(p)];
                EXPECT_TRUE(loadedSet.count(t)) << sec << " texture" << p;
                used.insert(t);
            }
            // The finished picture is the one shown in the catalogue.
            EXPECT_EQ(e["fullview"], e["texture" + std::to_string(phases)]) << sec;
        }
    }
    EXPECT_GT(entries, 0);
    // A house at the start: the catalogue selects House1 when it loads.
    EXPECT_LE(std::atoi(ini["house1"]["buildcost"].c_str()), 200000);
    for (const SpriteSize& s : Bitmaps()) {
        std::string name = s.name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind("BLD_", 0) == 0) {
            EXPECT_TRUE(used.count(name)) << name << " unused";
        }
    }
}

TEST(DataFiles, ObjectsFileHasElevenRoadsPricesAndTheBlastFrames) {
    Ini ini = ParseIni("game/data/objects.ini");
    // Compared as text and asserted first, because the loop below relies on eleven numbered
    // textures.
    ASSERT_EQ(ini["road"]["texcount"], "11");
    std::set<std::string> shapes;
    for (int i = 1; i <= 11; ++i) {
        std::string name = ini["road"]["texture" + std::to_string(i)];
        EXPECT_TRUE(shapes.insert(name).second) << name << " twice";
        EXPECT_TRUE(fs::exists(SourcePath("assets/icons/W_" + name + ".png"))) << name;
    }
    EXPECT_EQ(shapes, std::set<std::string>(RoadShapes().begin(), RoadShapes().end()));
    EXPECT_GT(std::atoi(ini["road"]["cost"].c_str()), 0);
    EXPECT_GT(std::atoi(ini["road"]["clearcost"].c_str()), 0);
    EXPECT_GT(std::atoi(ini["blast"]["cost"].c_str()), 0);
    // Frames are sought among the raw texture lines, so neither their section nor their key number
    // matters here.
    auto loaded = TextureLines("game/data/objects.ini");
    for (int f = 1; f <= 8; ++f)
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), "BLAST_" + std::to_string(f)),
                  loaded.end())
            << "BLAST_" << f;
}

TEST(Cursors, EveryCursorHasAHotSpotInsideIt) {
    std::map<std::string, std::pair<int, int>> spots;
    for (const std::string& line : Lines(ReadText("assets/cursors/hotspots.txt"))) {
        std::stringstream ss(line);
        std::string name;
        int x = -1, y = -1;
        // A line is kept only when a name and two numbers can be read; a later line for the same
        // name replaces the earlier one.
        if (ss >> name >> x >> y)
            spots[name] = {x, y};
    }
    for (const std::string& c : Cursors()) {
        // Stops before spots[c] could insert a missing cursor as (0, 0), which would pass the
        // range checks.
        ASSERT_TRUE(spots.count(c)) << c;
        EXPECT_GE(spots[c].first, 0);
        EXPECT_LT(spots[c].first, 32);
        EXPECT_GE(spots[c].second, 0);
        EXPECT_LT(spots[c].second, 32);
    }
}

// Reads a little-endian number, last byte first: the bytes 0x22 0x56 give 0x5622, which is 22050.
// The caller must make sure that at + bytes stays within s, and bytes may be at most 4.
std::uint32_t Le(const std::string& s, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(Sounds, NineShortMonoWaves) {
    for (const char* name :
         {"Beep", "Error", "Construct", "Blast", "Income", "Foot1", "Foot2", "Siren", "Destroy"}) {
        std::string wav = ReadText(std::string("game/Sounds/") + name + ".wav");
        // The fixed offsets below assume a 44-byte header, so a shorter file must stop the test
        // before they are read.
        ASSERT_GE(wav.size(), 44u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << name;
        EXPECT_EQ(Le(wav, 20, 2), 1u) << name << ": PCM";
        EXPECT_EQ(Le(wav, 22, 2), 1u) << name << ": mono";
        EXPECT_EQ(Le(wav, 24, 4), 22050u) << name;
        EXPECT_EQ(Le(wav, 34, 2), 16u) << name;
        EXPECT_EQ(wav.substr(36, 4), "data") << name;
        std::uint32_t bytes = Le(wav, 40, 4);
        // The data size plus the header must fill the file, so no further chunk may follow the
        // samples.
        EXPECT_EQ(bytes + 44, wav.size()) << name;
        // Two bytes per sample at 22050 samples a second: the limits below allow 4410 to 66150
        // bytes of data.
        double seconds = bytes / 2.0 / 22050;
        EXPECT_GE(seconds, 0.1) << name;
        EXPECT_LE(seconds, 1.5) << name;
        // Not silent.
        int peak = 0;
        // The bound i + 1 keeps the two-byte read inside the file when the data has an odd length.
        // The cast to 16 bits restores the sign, so 0xFFFF counts as -1.
        for (size_t i = 44; i + 1 < wav.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<std::int16_t>(Le(wav, i, 2))));
        EXPECT_GT(peak, 8000) << name;
    }
}

}  // namespace
}  // namespace assets_test
