// The building catalogue file: its list of entries and the values of the entry picked last.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace data {

// One line of the catalogue list.
struct CatalogueItem {
    std::string Key;   // the entry's section, such as "House2"
    std::string Text;  // its "Name"
    std::string Tag;   // its group word: "Park", "House" or "Office"
};

class Catalogue {
public:
    // At most this many entries per group are listed, whatever count the file claims.
    static constexpr std::int32_t kMaxEntriesPerGroup = 1000;

    explicit Catalogue(std::filesystem::path file);

    // Fills the list once (parks, houses, offices) and picks House1, or the first entry when
    // there is no house. Later calls do nothing.
    void LoadBuildingsData();
    bool Loaded() const { return loaded_; }
    const std::vector<CatalogueItem>& Items() const { return items_; }
    // Position of the selected list entry; -1 while nothing is selected.
    int SelectedIndex() const { return selected_; }

    // Selects the entry and reads its values from the file. An index outside the list is ignored.
    void Pick(int index);

    // The entry picked last (empty or 0 before any pick).
    const std::string& BuildingName() const { return name_; }
    std::string BuildingType() const;  // group word of the selected entry
    std::int32_t Cost() const { return cost_; }
    std::int32_t ClearCost() const { return clearCost_; }
    std::int32_t TaxPayments() const { return taxPayments_; }
    std::int16_t Phases() const;     // "Phases" within the 16-bit range
    std::int16_t PhaseDays() const;  // "PhaseDays" within the 16-bit range
    const std::string& AllowSelection() const { return allowSelection_; }
    const std::string& FullView() const { return fullView_; }
    // A fresh list of the selected entry's phase sprites, read from the file now; a missing
    // "TextureN" key gives "0".
    std::vector<std::string> Textures() const;

    // Why the entry picked last cannot be constructed, as a two-line message; empty when it can.
    std::string PlacementProblem() const;

    // The value lines of the catalogue window: "Rs. 1,000", "Rs. 750/month", "20 days".
    std::string NameLine() const { return name_; }
    std::string CostLine() const;
    std::string TaxLine() const;
    std::string DaysLine() const;
    bool Picked() const { return picked_; }

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool loaded_ = false;
    bool picked_ = false;
    std::vector<CatalogueItem> items_;
    int selected_ = -1;
    std::string name_;
    std::string fullView_;
    std::int32_t cost_ = 0;
    std::int32_t taxPayments_ = 0;
    std::int32_t phaseDays_ = 0;  // as read: may lie outside the 16-bit range
    std::int32_t phases_ = 0;     // as read
    std::int32_t clearCost_ = 0;
    std::string allowSelection_;
};

}  // namespace data
