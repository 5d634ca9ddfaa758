// Reading the building catalogue: the list of entries, the picked entry's values, its textures.
#include "data/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "data/Ini.h"
#include "data/TextCase.h"

namespace data {

namespace {

constexpr std::int32_t kInt16Max = std::numeric_limits<std::int16_t>::max();

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// Every value of a profile file, read in one pass with the rules of FindIniValue: one operation
// (filling the list, a pick, the textures) then costs one read of the file however many values
// it needs, which keeps huge counts and huge files from stalling the game.
class IniSnapshot {
public:
    explicit IniSnapshot(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return;
        }
        std::string line;
        bool first = true;
        std::unordered_map<std::string, std::string>* section = nullptr;
        while (NextLine(*in.rdbuf(), line)) {
            std::string_view text = line;
            if (first && text.starts_with("\xEF\xBB\xBF")) {
                text.remove_prefix(3);
            }
            first = false;
            text = Trim(text);
            if (text.starts_with('[')) {
                const auto close = text.find(']');
                const std::string_view name =
                    close == std::string_view::npos ? text.substr(1) : text.substr(1, close - 1);
                section = &sections_[Lower(Trim(name))];
                continue;
            }
            const auto eq = text.find('=');
            if (section == nullptr || eq == std::string_view::npos) {
                continue;
            }
            // The first line with a key wins, also across repeated sections.
            section->try_emplace(Lower(Trim(text.substr(0, eq))), Trim(text.substr(eq + 1)));
        }
    }

    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const {
        const auto s = sections_.find(Lower(Trim(section)));
        if (s == sections_.end()) {
            return std::nullopt;
        }
        const auto k = s->second.find(Lower(Trim(key)));
        if (k == s->second.end()) {
            return std::nullopt;
        }
        return std::string_view(k->second);
    }

    // Text mode of ReadINI.
    std::string Text(std::string_view section, std::string_view key,
                     std::string_view defaultText) const {
        std::string value(Find(section, key).value_or(defaultText));
        if (value.size() > kIniTextLimit) {
            value.resize(kIniTextLimit);
        }
        return value;
    }

    // Number mode of ReadINI.
    std::int32_t Number(std::string_view section, std::string_view key) const {
        const auto value = Find(section, key);
        return value ? ParseProfileInt(*value) : 0;
    }

private:
    static constexpr std::size_t kLineLimit = std::size_t{1} << 20;

    // A line ends at LF, CR or CRLF; only its first MiB is kept.
    static bool NextLine(std::streambuf& buf, std::string& line) {
        line.clear();
        bool any = false;
        for (;;) {
            const int c = buf.sbumpc();
            if (c == std::char_traits<char>::eof()) {
                return any;
            }
            any = true;
            if (c == '\n') {
                return true;
            }
            if (c == '\r') {
                if (buf.sgetc() == '\n') {
                    buf.sbumpc();
                }
                return true;
            }
            if (line.size() < kLineLimit) {
                line.push_back(static_cast<char>(c));
            }
        }
    }

    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};

std::int16_t Clamp16(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -kInt16Max - 1, kInt16Max));
}

std::string Grouped(std::int64_t amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), ",");
    }
    return amount < 0 ? "-" + digits : digits;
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
    return {};
}

std::string Catalogue::CostLine() const {
    return picked_ ? "Rs. " + Grouped(cost_) : "";
}

std::string Catalogue::TaxLine() const {
    return picked_ ? "Rs. " + Grouped(taxPayments_) + "/month" : "";
}

std::string Catalogue::DaysLine() const {
    if (!picked_) {
        return {};
    }
    const std::int64_t days = std::int64_t{PhaseDays()} * (std::int64_t{Phases()} - 1);
    return std::to_string(days) + " days";
}

}  // namespace data
