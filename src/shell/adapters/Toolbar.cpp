// ADAPTER: the stand-in toolbar's buttons, groups and set-up.
#include "shell/adapters/Toolbar.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/Resources.h"

namespace shell::adapter {

namespace {

// Lays out a row of buttons, keeps check buttons exclusive within their group and reports clicks
// through ButtonClicked. BuildToolbar fills the row through AddButton; a mouse click and
// ButtonClick both end in Clicked, which settles the group, repaints and raises the event. A
// button's place in entries_ is its identity, and the separators held there mark where the groups
// end.
constexpr platform::Rgb kNormal{132, 132, 132};
constexpr platform::Rgb kLight{168, 168, 168};
constexpr platform::Rgb kDark{100, 100, 100};

std::string Upper(std::string s) {
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) {
        return "";
    }
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Empty items are kept, since BuildToolbar reads them as separators: "a,,b" gives "a", "" and "b",
// and an empty string gives one empty item.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const auto comma = s.find(',', pos);
        out.push_back(s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
        if (comma == std::string::npos) {
            return out;
        }
        pos = comma + 1;
    }
}

}  // namespace

Toolbar::Toolbar(platform::Panel& parent) : platform::Panel(parent) {
    SetBackground(kNormal);
    Resize(parent.Width(), 26);
    Canvas().Clear(kNormal);
    Canvas().Line(0, 0, Width(), 0, kLight);
    Canvas().Line(0, 25, Width(), 25, kDark);
}

void Toolbar::AddButton(int type, const std::string& key, const platform::Surface* picture,
                        const std::string& toolTip) {
    int left = 0;
    if (!entries_.empty()) {
        const auto& last = *entries_.back().panel;
        // Two pixels are left between neighbours: a button at 0 is 22 wide, so the next starts at
        // 24, or at 32 when a 6-pixel separator lies between them.
        left = last.X() + last.Width() + 2;
    }
    Entry e;
    e.key = key;
    e.separator = type == 1;
    e.check = type == 2;
    e.panel =
        std::make_unique<platform::Panel>(*this, platform::Rect{left, 2, e.separator ? 6 : 22, 22});
    // A separator is hidden, but its panel still takes up room in the row.
    e.panel->SetVisible(!e.separator);
    e.panel->SetToolTip(toolTip);
    if (picture != nullptr) {
        e.picture = std::make_unique<platform::Surface>(picture->Clone());
    }
    // The handler keeps the index, not a pointer, because entries_ may move its elements when a
    // later button is added.
    const std::size_t index = entries_.size();
    e.panel->onClick = [this, index](platform::MouseButton b) {
        if (b == platform::MouseButton::Left) {
            Entry& clicked = entries_[index];
            if (clicked.check) {
                clicked.selected = !clicked.selected;  // the button toggles itself
            }
            Clicked(index);
        }
    };
    entries_.push_back(std::move(e));
    PaintEntry(entries_.back());
}

void Toolbar::PaintEntry(Entry& e) {
    auto& c = e.panel->Canvas();
    c.Clear(kNormal);
    // Dark edges at the top and left and light ones at the bottom and right make the button look
    // pressed in.
    if (e.selected) {
        c.Line(0, 0, 22, 0, kDark);
        c.Line(0, 0, 0, 22, kDark);
        c.Line(0, 21, 22, 21, kLight);
        c.Line(21, 0, 21, 22, kLight);
    }
    if (e.picture) {
        c.CopyTransparent(*e.picture, {0, 0, 16, 16}, 3, 3, platform::kIconKey);
    }
    e.panel->Invalidate();
}

// Keys match without regard to case. The pointer returned holds only until entries_ grows.
Toolbar::Entry* Toolbar::Find(const std::string& key) {
    const std::string k = Upper(key);
    for (auto& e : entries_) {
        if (Upper(e.key) == k) {
            return &e;
        }
    }
    return nullptr;
}

const Toolbar::Entry* Toolbar::Find(const std::string& key) const {
    return const_cast<Toolbar*>(this)->Find(key);
}

bool Toolbar::ButtonSelected(const std::string& key) const {
    const Entry* e = Find(key);
    return e != nullptr && e->selected;
}

void Toolbar::SetButtonSelected(const std::string& key, bool selected) {
    if (Entry* e = Find(key)) {
        e->selected = selected;
        PaintEntry(*e);
    }
}

// Expects the clicked entry's own state to be set already: the mouse handler toggles it,
// ButtonClick switches it on. A check button clicked while on therefore goes off and leaves its
// group with nothing selected.
void Toolbar::Clicked(std::size_t i) {
    Entry& e = entries_[i];
    if (e.check) {
        // Clears the group on both sides up to the nearest separator. With separators at 1 and 5,
        // a click on 3 clears check buttons at 2 and 4. Push buttons in between are passed over
        // and do not end the group. The test comes before the decrement, so the body never sees an
        // index below 0.
        for (std::size_t j = i; j-- > 0 && !entries_[j].separator;) {
            if (entries_[j].check) {
                entries_[j].selected = false;
                PaintEntry(entries_[j]);
            }
        }
        for (std::size_t j = i + 1; j < entries_.size() && !entries_[j].separator; ++j) {
            if (entries_[j].check) {
                entries_[j].selected = false;
                PaintEntry(entries_[j]);
            }
        }
        PaintEntry(e);
    }
    if (suppress_) {
        return;
    }
    if (ButtonClicked) {
        ButtonClicked(e.key, e.selected ? 1 : 0);
    }
}

// Switches the button on instead of toggling it, so a repeated call leaves a check button
// selected. An unknown key does nothing.
void Toolbar::ButtonClick(const std::string& key, bool dontRaiseEvent) {
    Entry* e = Find(key);
    if (e == nullptr) {
        return;
    }
    // Only the event is held back; Clicked still clears the rest of the group and repaints.
    suppress_ = dontRaiseEvent;
    e->selected = true;
    Clicked(static_cast<std::size_t>(e - entries_.data()));
    suppress_ = false;
}

void Toolbar::SelectNone() {
    for (auto& e : entries_) {
        if (e.check && e.selected) {
            e.selected = false;
            PaintEntry(e);
        }
    }
}

std::vector<std::pair<std::string, bool>> Toolbar::Buttons() const {
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& e : entries_) {
        if (!e.separator) {
            out.emplace_back(e.key, e.selected);
        }
    }
    return out;
}

// Pairs the two texts by position, where separators use up no key. Keys "A,B" with tips
// "One,,_Two" give push button A, a separator and check button B with the tip "Two".
void BuildToolbar(Toolbar& toolbar) {
    const auto keys = platform::LoadStringResource(101);
    const auto tips = platform::LoadStringResource(102);
    if (!keys || !tips) {
        // When both texts are missing, the message names 101.
        throw std::runtime_error(std::string("string ") + (keys ? "102" : "101"));
    }
    // Every icon is loaded before the first button is added, so a missing one throws while the
    // toolbar is still untouched.
    std::vector<std::pair<std::string, platform::Surface>> images;
    for (const auto& raw : Split(*keys)) {
        const std::string key = Trim(raw);
        auto icon = platform::LoadIconResource("TLB_" + key);
        if (!icon) {
            throw std::runtime_error("icon TLB_" + key);
        }
        images.emplace_back(key, std::move(*icon));
    }
    std::size_t next = 0;
    for (const auto& raw : Split(*tips)) {
        std::string item = Trim(raw);
        if (item.empty()) {
            toolbar.AddButton(1, "", nullptr, "");
            continue;
        }
        const bool check = item.front() == '_';
        if (check) {
            item.erase(0, 1);
        }
        // Tips beyond the last key are dropped, along with any separators after them.
        if (next >= images.size()) {
            break;
        }
        toolbar.AddButton(check ? 2 : 0, images[next].first, &images[next].second, item);
        ++next;
    }
}

}  // namespace shell::adapter
