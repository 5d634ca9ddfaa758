// SPDX-License-Identifier: GPL-3.0-or-later
// Where the asset tests find the committed files, and the list of sprite sizes.
#pragma once

#include <string>
#include <vector>

namespace assets_test {

// Builds paths into the source tree and supplies the names and sizes that asset tests expect.
// SourcePath joins a relative path to TOLVANE_SOURCE_DIR, a macro that must be defined as a string
// wherever this header is compiled. Each list is a function-local static, built on the first call
// and then handed out by const reference, so callers share one copy.
inline std::string SourcePath(const std::string& rel) {
    return std::string(TOLVANE_SOURCE_DIR) + "/" + rel;
}

// Sizes are in pixels. The name has neither folder nor extension: "GRASS" stands for
// assets/bitmaps/GRASS.png.
struct SpriteSize {
    const char* name;
    int w, h;
};

// Every bitmap the game loads, at its fixed size.
inline const std::vector<SpriteSize>& Bitmaps() {
    // An entry starting with "BLD_" must also be a phase texture of some building in
    // buildings.ini, or the catalogue test reports it as unused.
    static const std::vector<SpriteSize> list = {
        {"GRASS", 64, 31},           {"GRASS_MASK", 64, 32},
        {"SELECT", 64, 31},          {"SPOT", 32, 32},
        {"BLD_1A", 64, 32},          {"BLD_2A", 64, 32},
        {"BLD_5A", 64, 31},          {"BLD_7A", 64, 34},
        {"BLD_1B", 64, 39},          {"BLD_1C", 64, 39},
        {"BLD_21A", 64, 39},         {"BLD_2B", 64, 40},
        {"BLD_2C", 64, 40},          {"BLD_6A", 64, 40},
        {"BLD_20A", 64, 40},         {"BLD_22A", 64, 42},
        {"BLD_3B", 64, 64},          {"BLD_3C", 64, 63},
        {"BLD_5B", 64, 66},          {"BLD_5C", 64, 66},
        {"BLD_6B", 64, 88},          {"BLD_6C", 66, 87},
        {"BLD_7B", 64, 89},          {"BLD_7C", 64, 84},
        {"BLD_8B", 64, 137},         {"BLD_8C", 64, 99},
        {"BLD_9B", 64, 106},         {"BLD_9C", 64, 119},
        {"ROAD_1", 64, 31},          {"ROAD_2", 64, 31},
        {"ROAD_CENTER", 64, 31},     {"ROAD_HOOK_NE", 64, 31},
        {"ROAD_HOOK_NW", 64, 31},    {"ROAD_HOOK_SE", 64, 31},
        {"ROAD_HOOK_SW", 64, 31},    {"ROAD_ROUND_BOTTOM", 64, 31},
        {"ROAD_ROUND_LEFT", 64, 31}, {"ROAD_ROUND_RIGHT", 64, 31},
        {"ROAD_ROUND_UP", 64, 31},   {"BLAST_1", 64, 31},
        {"BLAST_2", 64, 31},         {"BLAST_3", 64, 31},
        {"BLAST_4", 64, 31},         {"BLAST_5", 64, 31},
        {"BLAST_6", 64, 31},         {"BLAST_7", 64, 31},
        {"BLAST_8", 64, 31},
    };
    return list;
}

inline const std::vector<std::string>& RoadShapes() {
    // The road textures in objects.ini must be exactly this set, in any order, and each shape
    // needs an icon such as assets/icons/W_ROAD_1.png.
    static const std::vector<std::string> list = {
        "ROAD_1",          "ROAD_2",           "ROAD_CENTER",  "ROAD_HOOK_NE",
        "ROAD_HOOK_NW",    "ROAD_HOOK_SE",     "ROAD_HOOK_SW", "ROAD_ROUND_BOTTOM",
        "ROAD_ROUND_LEFT", "ROAD_ROUND_RIGHT", "ROAD_ROUND_UP"};
    return list;
}

inline const std::vector<std::string>& Cursors() {
    // Each name needs a line in hotspots.txt whose x and y both lie in 0..31.
    static const std::vector<std::string> list = {
        "CURSOR",           "CURSOR_BUILD",    "CURSOR_ROAD",      "CURSOR_BLAST",
        "CURSOR_INFO",      "CURSOR_SCROLL",   "CURSOR_SCROLL_N",  "CURSOR_SCROLL_S",
        "CURSOR_SCROLL_W",  "CURSOR_SCROLL_E", "CURSOR_SCROLL_NE", "CURSOR_SCROLL_NW",
        "CURSOR_SCROLL_SE", "CURSOR_SCROLL_SW"};
    return list;
}

inline const std::vector<std::string>& ToolbarKeys() {
    // The text test for toolbar_keys.txt spells out the same keys in the same order, so a change
    // here must be made there too.
    static const std::vector<std::string> list = {"EXIT",      "LOAD",  "SAVE",  "MAP",
                                                  "CONSTRUCT", "ROAD",  "BLAST", "INFO",
                                                  "MUSIC",     "DEBUG", "ABOUT"};
    return list;
}

}  // namespace assets_test
