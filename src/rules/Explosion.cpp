// SPDX-License-Identifier: GPL-3.0-or-later
// The explosion's frame list.
#include "rules/Explosion.h"

namespace rules {

// Built once on the first call. Blast takes the list's size as the explosion's MaxPhases.
const std::vector<std::string>& ExplosionTextures() {
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> list;
        for (int i = 1; i <= 4; ++i) {
            list.push_back("BLAST_" + std::to_string(i));
        }
        // AnimationTick advances a quarter phase per tick, so ten copies span 40 ticks.
        for (int i = 5; i <= 8; ++i) {
            list.insert(list.end(), 10, "BLAST_" + std::to_string(i));
        }
        return list;
    }();
    return frames;
}

}  // namespace rules
