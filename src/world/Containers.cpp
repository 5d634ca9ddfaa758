// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the map containers.
#include "world/Containers.h"

namespace world {

const std::string& AnimationKey(const AnimationEntry& entry) {
    static const std::string kNone;
    return std::visit([](const auto& p) -> const std::string& { return p ? p->Key : kNone; },
                      entry);
}

}  // namespace world
