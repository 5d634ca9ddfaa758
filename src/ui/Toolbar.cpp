// SPDX-License-Identifier: GPL-3.0-or-later
// Toolbar: entries, radio groups, clicks from the player and from code, and its drawn edges.
#include "ui/Toolbar.h"

#include "platform/Resources.h"
#include "platform/Strings.h"
#include "ui/BarColours.h"

namespace ui {

using platform::Rgb;

namespace {

// Top margin 2 plus entry height 22 leaves 2 of the bar's 26 pixels below each entry. The
// separator width must stay different from the button width, because IsSeparator knows a separator
// by its width alone.
constexpr int kButtonWidth = 22;
constexpr int kSeparatorWidth = 6;
constexpr int kEntryHeight = 22;
constexpr int kEntryTop = 2;
constexpr int kGap = 2;

// The parts of a comma-separated resource list, trimmed; none for an empty list.
std::vector<std::string> ListParts(std::string_view list) {
    // An empty list must give no parts at all, since BuildToolbar turns each empty item into a
    // separator. Trimming also makes an item of blanks count as empty.
    std::vector<std::string> parts;
    if (!list.empty())
        for (std::string_view part : platform::SplitCommas(list))
            parts.emplace_back(platform::Trim(part));
    return parts;
}

}  // namespace

Toolbar::Toolbar(platform::Panel& parent, platform::EventLoop& loop, int width)
    : platform::Panel(parent), loop_(loop) {
    SetBackground(kBarBack);
    // Entry 0 is a hidden template that lends its colours and flat style to each later entry. It
    // has to exist before the first AddButton, which reads its properties, and it is why real
    // entries count from 1.
    LineButtonProps tmpl;
    tmpl.ColorNormal = kBarBack;
    tmpl.ColorLight = kBarLight;
    tmpl.ColorDark = kBarDark;
    tmpl.Style = 1;
    tmpl.FlatButtons = true;
    entries_.push_back(
        {std::make_unique<LineButton>(*this, loop_, platform::Rect{6, 6, 19, 19}, tmpl),
         std::string()});
    entries_[0].button->SetVisible(false);
    SetBounds({0, 0, width, kHeight});
}

// An index outside the vector throws from at() rather than reading past the end.
bool Toolbar::IsSeparator(int index) const {
    return entries_.at(index).button->Width() == kSeparatorWidth;
}

void Toolbar::AddButton(int buttonType, const std::string& key, const platform::Surface* picture,
                        const std::string& toolTip) {
    // The index the new entry will have once it is pushed at the end. The handlers below keep this
    // number, which stays right because entries are only ever appended.
    const int n = static_cast<int>(entries_.size());
    int left = 0;
    // Each entry starts 2 pixels after the one before it, and the first starts at 0. Two buttons,
    // a separator and a button land at 0, 24, 48 and 56: the separator is hidden but still takes
    // its 6 pixels.
    if (n > 1) {
        const LineButton& prev = *entries_[n - 1].button;
        left = prev.X() + prev.Width() + kGap;
    }
    const int width = buttonType == kSeparator ? kSeparatorWidth : kButtonWidth;
    auto button = std::make_unique<LineButton>(*this, loop_,
                                               platform::Rect{left, kEntryTop, width, kEntryHeight},
                                               entries_[0].button->Properties());
    button->SetCheckButton(buttonType == kCheckButton);
    button->SetPicture(picture);
    button->SetVisible(buttonType != kSeparator);
    button->SetToolTip(toolTip);
    button->onPressed = [this, n] { EntryClicked(n); };
    // The handler gets a copy of the key, so the argument stays good even if the handler adds
    // entries and the vector moves its strings.
    button->onRightClicked = [this, n] {
        if (onButtonRightClicked) {
            const std::string key = entries_[n].key;
            onButtonRightClicked(key);
        }
    };
    entries_.push_back({std::move(button), key});
}

// Starts at 1 so that an empty key cannot find the template. With duplicate keys the lowest index
// wins, and -1 means no match.
int Toolbar::FindIndex(std::string_view key) const {
    for (int i = 1; i < static_cast<int>(entries_.size()); ++i)
        if (platform::EqualsIgnoreCase(entries_[i].key, key))
            return i;
    return -1;
}

LineButton* Toolbar::FindButton(std::string_view key) {
    const int i = FindIndex(key);
    return i < 0 ? nullptr : entries_[i].button.get();
}

bool Toolbar::ButtonSelected(std::string_view key) const {
    const int i = FindIndex(key);
    return i >= 0 && entries_[i].button->Selected();
}

void Toolbar::SetButtonSelected(std::string_view key, bool selected) {
    const int i = FindIndex(key);
    if (i >= 0)
        entries_[i].button->SetSelected(selected);
}

// Sets the entry selected instead of toggling it, so a check button that is already down stays
// down and reports state 1. EntryClicked is called directly, and suppress_ holds only for that
// call; group clearing still happens when the event is suppressed.
void Toolbar::ButtonClick(std::string_view key, bool dontRaiseEvent) {
    const int i = FindIndex(key);
    if (i < 0)
        return;
    suppress_ = dontRaiseEvent;
    entries_[i].button->SetSelected(true);
    EntryClicked(i);
    suppress_ = false;
}

void Toolbar::PressButton(std::string_view key) {
    if (LineButton* button = FindButton(key))
        button->PerformClick();
}

void Toolbar::SelectNone() {
    for (std::size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].button->CheckButton())
            entries_[i].button->SetSelected(false);
}

// Common end of clicks from the player and from ButtonClick. The clicked button's own state is
// already settled here; only its neighbours change. With check buttons at 1, 2 and 4 and a
// separator at 3, a click on 2 clears 1, stops at 3 and leaves 4 alone. Push buttons within a
// group are passed over and do not end it.
void Toolbar::EntryClicked(int index) {
    const int n = static_cast<int>(entries_.size()) - 1;
    if (entries_[index].button->CheckButton()) {
        // Clear the rest of the group: the check buttons up to the nearest separators.
        for (int j = index - 1; j >= 1 && !IsSeparator(j); --j)
            if (entries_[j].button->CheckButton())
                entries_[j].button->SetSelected(false);
        for (int j = index + 1; j <= n && !IsSeparator(j); ++j)
            if (entries_[j].button->CheckButton())
                entries_[j].button->SetSelected(false);
    }
    // Must come after the group update, so that a silent click still leaves one check button down.
    if (suppress_)
        return;
    if (onSound)
        onSound("BEEP");
    if (onButtonClicked) {
        // Copy the key: the handler may do anything, including changing the toolbar.
        const std::string key = entries_[index].key;
        onButtonClicked(key, entries_[index].button->Selected() ? 1 : 0);
    }
}

void Toolbar::OnResize() {
    // The width is free but the height is fixed. A wrong height is corrected first, and the edges
    // are drawn only when the height is right.
    if (Height() != kHeight) {
        Resize(Width(), kHeight);
        return;
    }
    platform::Surface& s = Canvas();
    s.Clear(kBarBack);
    s.Line(0, 0, Width(), 0, kBarLight);
    s.Line(0, Height() - 1, Width(), Height() - 1, kBarDark);
    Invalidate();
}

void BuildToolbar(Toolbar& toolbar, std::string_view keys, std::string_view items,
                  const std::function<std::optional<platform::Surface>(const std::string&)>& icon) {
    struct Image {
        std::string key;
        std::optional<platform::Surface> picture;
    };
    std::vector<Image> images;
    for (const std::string& key : ListParts(keys)) {
        images.push_back({key, icon("TLB_" + key)});
    }
    // Counts the keys used so far. Only buttons advance it: keys "a,b" with items "X,,_Y" give
    // push button X with key a, a separator, then check button Y with key b. Buttons beyond the
    // last key get an empty key and no picture.
    std::size_t next = 0;
    for (std::string item : ListParts(items)) {
        if (item.empty()) {
            toolbar.AddButton(Toolbar::kSeparator);
            continue;
        }
        int type = Toolbar::kPushButton;
        if (item.front() == '_') {
            type = Toolbar::kCheckButton;
            item.erase(0, 1);
        }
        const Image* image = next < images.size() ? &images[next] : nullptr;
        ++next;
        toolbar.AddButton(type, image ? image->key : std::string(),
                          image && image->picture ? &*image->picture : nullptr, item);
    }
}

// A missing resource counts as an empty list: without items nothing is added, and without keys the
// buttons have neither key nor picture.
void BuildToolbar(Toolbar& toolbar) {
    BuildToolbar(toolbar, platform::LoadTextResource("toolbar_keys").value_or(""),
                 platform::LoadTextResource("toolbar_items").value_or(""),
                 [](const std::string& name) { return platform::LoadIconResource(name); });
}

}  // namespace ui
