// SPDX-License-Identifier: GPL-3.0-or-later
// The building pictures: parks, houses and offices with their construction phases.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct NamedImage {
    std::string name;
    Image image;
};

// Every BLD_* sprite at its fixed size.
std::vector<NamedImage> MakeBuildings();

}  // namespace art
