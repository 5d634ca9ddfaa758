// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's sound effects into a folder.
// Usage: tolvane-soundgen SOUNDS_DIR
#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "Wav.h"

// Renders every effect in memory, then writes each into the given folder, creating it if needed. A
// failed write is reported and counted but does not stop the remaining files; one failure is
// enough for exit status 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tolvane-soundgen SOUNDS_DIR\n";
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    int failures = 0;
    for (const auto& [name, samples] : sound::MakeEffects()) {
        if (!sound::WriteWav((dir / name).string(), samples)) {
            std::cerr << "tolvane-soundgen: cannot write " << (dir / name) << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
