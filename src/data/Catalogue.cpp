// Reading the building catalogue: the list of entries, the picked entry's values, its textures.
#include "data/Catalogue.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/Ini.h"
#include "world/Money.h"

namespace data {

namespace {

constexpr std::int32_t kInt16Max = std::numeric_limits<std::int16_t>::max();

std::int16_t Clamp16(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -kInt16Max - 1, kInt16Max));
}

}  // namespace

Catalogue::Catalogue(std::filesystem::path file) : file_(std::move(file)) {}

void Catalogue::LoadBuildingsData() {
    if (loaded_) {
        return;
    }
    const IniSnapshot ini(file_);
    int house1 = -1;
    for (const char* group : {"Park", "House", "Office"}) {
        const std::string countKey = std::string(group) + "s";
        const std::int32_t count = std::min(ini.Number("Buildings", countKey), kMaxEntriesPerGroup);
        for (std::int32_t i = 1; i <= count; ++i) {
            CatalogueItem item;
            item.Key = group + std::to_string(i);
            item.Text = ini.Text(item.Key, "Name", "");
            item.Tag = group;
            if (item.Key == "House1") {
                house1 = static_cast<int>(items_.size());
            }
            items_.push_back(std::move(item));
        }
    }
    if (!items_.empty()) {
        // Without a house the first entry is chosen, so construction always has a pick.
        Pick(house1 >= 0 ? house1 : 0);
    }
    loaded_ = true;
}

void Catalogue::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    selected_ = index;
    const CatalogueItem& item = items_[static_cast<std::size_t>(index)];
    const IniSnapshot ini(file_);
    name_ = item.Text;
    fullView_ = ini.Text(item.Key, "FullView", "");
    cost_ = ini.Number(item.Key, "BuildCost");
    taxPayments_ = ini.Number(item.Key, "TaxPayment");
    phaseDays_ = ini.Number(item.Key, "PhaseDays");
    phases_ = ini.Number(item.Key, "Phases");
    clearCost_ = ini.Number(item.Key, "ClearCost");
    allowSelection_ = ini.Text(item.Key, "AllowSelection", "");
    picked_ = true;
}

std::string Catalogue::BuildingType() const {
    return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)].Tag : std::string();
}

std::int16_t Catalogue::Phases() const {
    return Clamp16(phases_);
}
std::int16_t Catalogue::PhaseDays() const {
    return Clamp16(phaseDays_);
}

std::vector<std::string> Catalogue::Textures() const {
    std::vector<std::string> textures;
    if (selected_ < 0) {
        return textures;
    }
    const std::string& section = items_[static_cast<std::size_t>(selected_)].Key;
    const IniSnapshot ini(file_);
    const std::int16_t phases = Phases();
    textures.reserve(phases > 0 ? static_cast<std::size_t>(phases) : 0);
    for (std::int32_t n = 1; n <= phases; ++n) {
        textures.push_back(ini.Text(section, "Texture" + std::to_string(n), "0"));
    }
    return textures;
}

std::string Catalogue::PlacementProblem() const {
    if (!picked_) {
        return "There is no building to construct:\r\nthe catalogue is empty.";
    }
    if (phases_ < 1) {
        return "This building can't be constructed:\r\nit has no construction phases.";
    }
    if (phases_ > kInt16Max) {
        return "This building can't be constructed:\r\nit has too many phases.";
    }
    if (phaseDays_ < 0 || phaseDays_ > kInt16Max) {
        return "This building can't be constructed:\r\nits days per phase are not valid.";
    }
    // A price below zero would pay the player for building or clearing.
    if (cost_ < 0) {
        return "This building can't be constructed:\r\nits price is not valid.";
    }
    if (clearCost_ < 0) {
        return "This building can't be constructed:\r\nits clearing price is not valid.";
    }
    return {};
}

std::string Catalogue::CostLine() const {
    return picked_ ? world::RupeeText(cost_) : "";
}

std::string Catalogue::TaxLine() const {
    return picked_ ? world::RupeeText(taxPayments_) + "/month" : "";
}

std::string Catalogue::DaysLine() const {
    if (!picked_) {
        return {};
    }
    const std::int64_t days = std::int64_t{PhaseDays()} * (std::int64_t{Phases()} - 1);
    return std::to_string(days) + " days";
}

}  // namespace data
