// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of the building catalogue with every value the construct tool needs, read together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace world {

// One entry of the catalogue list (then only Section, BuildingName and BuildingType are filled
// in), and what a pick in the catalogue hands to the construction: all its values come from one
// read of the catalogue file, so a building never mixes the prices of one version of the file
// with the pictures of another.
struct CatalogueEntry {
    std::string Section;       // the entry's section, such as "House2"
    std::string BuildingName;  // its "Name"
    std::string BuildingType;  // its group word: "Park", "House" or "Office"
    std::string FullView;      // the preview sprite
    std::int32_t Cost = 0;
    std::int32_t TaxPayments = 0;
    std::int32_t PhaseDays = 0;  // as read: may lie outside the 16-bit range
    std::int32_t Phases = 0;     // as read
    std::int32_t ClearCost = 0;
    std::string AllowSelection;
    // One sprite per phase (at most 32767), phase 1 first; a missing "TextureN" key gives "0".
    std::vector<std::string> Textures;

    bool operator==(const CatalogueEntry&) const = default;
};

}  // namespace world
