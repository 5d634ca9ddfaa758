// SPDX-License-Identifier: GPL-3.0-or-later
// Regenerates every picture of the game into an assets folder.
// Usage: tolvane-artgen ASSETS_DIR
#include <SDL2/SDL.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "Blast.h"
#include "Buildings.h"
#include "Png.h"
#include "Roads.h"
#include "Terrain.h"
#include "Ui.h"

namespace fs = std::filesystem;

// Creates the output folders under the one argument, then runs each group of picture generators in
// turn and writes the results as PNG files. The two save helpers count failed writes instead of
// stopping, so one bad file does not keep the others from being made. That count decides the exit
// code: 0 when it stays at zero, 1 otherwise, and 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tolvane-artgen ASSETS_DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    // Folders that already exist are accepted, so a second run writes into the same tree.
    for (const char* dir : {"bitmaps", "cursors", "icons", "logo", "desktop"})
        fs::create_directories(root / dir);
    int failures = 0;
    auto save = [&](const art::Image& img, const fs::path& path) {
        if (!art::SavePng(img, path.string()))
            ++failures;
    };
    auto saveAll = [&](const std::vector<art::NamedImage>& list, const char* dir) {
        for (const auto& n : list)
            save(n.image, root / dir / (n.name + ".png"));
    };

    save(art::MakeGrass(), root / "bitmaps/GRASS.png");
    save(art::MakeGrassMask(), root / "bitmaps/GRASS_MASK.png");
    save(art::MakeSelect(), root / "bitmaps/SELECT.png");
    save(art::MakeSpot(), root / "bitmaps/SPOT.png");
    saveAll(art::MakeBuildings(), "bitmaps");
    saveAll(art::MakeRoads(), "bitmaps");
    saveAll(art::MakeBlastFrames(), "bitmaps");
    saveAll(art::MakeRoadIcons(), "icons");
    saveAll(art::MakeToolbarIcons(), "icons");
    auto cursors = art::MakeCursors();
    saveAll(cursors.images, "cursors");
    // The hot spots follow the order of cursors.images, so both are written from the same set.
    if (!art::WriteHotspots(cursors, (root / "cursors/hotspots.txt").string()))
        ++failures;
    save(art::MakeLogo(), root / "logo/LOGO.png");
    saveAll(art::MakeAppIcons(), "desktop");

    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
