// SPDX-License-Identifier: GPL-3.0-or-later
// Toolbar: the strip of flat icon buttons along the top of the main window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/Panel.h"
#include "ui/LineButton.h"

namespace ui {

// Entries 1..n are buttons and separators in a row; check buttons between two separators form
// a radio group. Every user click plays "BEEP" and raises onButtonClicked. The pointer over the
// toolbar is the panel's own cursor (SetCursor).
class Toolbar : public platform::Panel {
public:
    enum ButtonType { kPushButton = 0, kSeparator = 1, kCheckButton = 2 };
    static constexpr int kHeight = 26;

    Toolbar(platform::Panel& parent, platform::EventLoop& loop, int width);

    void AddButton(int buttonType, const std::string& key = {},
                   const platform::Surface* picture = nullptr, const std::string& toolTip = {});

    // Selected of the first entry whose key matches (ignoring case); false if none.
    bool ButtonSelected(std::string_view key) const;
    // Sets that entry's Selected only: no group update, no sound, no event.
    void SetButtonSelected(std::string_view key, bool selected);
    // Clicks an entry from code: it becomes Selected, its group is cleared, and unless
    // dontRaiseEvent is set the sound plays and onButtonClicked is raised.
    void ButtonClick(std::string_view key, bool dontRaiseEvent);
    // Clears Selected on every check button; raises nothing.
    void SelectNone();
    // The player's click on an entry, made by a key: the same toggling, sound and event as a
    // click with the mouse. Nothing when no entry has the key.
    void PressButton(std::string_view key);

    // Raised once per click with the entry's key and 1 if it is now selected, else 0.
    std::function<void(const std::string& key, int state)> onButtonClicked;
    // A right click on an entry, with its key; nothing is toggled and no sound plays.
    std::function<void(const std::string& key)> onButtonRightClicked;
    // Plays a named sound effect; nothing by default.
    std::function<void(const std::string& name)> onSound;

    // Entries for inspection: 1..EntryCount(); entry 0 is the hidden template.
    int EntryCount() const { return static_cast<int>(entries_.size()) - 1; }
    LineButton& Entry(int index) { return *entries_.at(index).button; }
    const LineButton& Entry(int index) const { return *entries_.at(index).button; }
    const std::string& EntryKey(int index) const { return entries_.at(index).key; }
    bool IsSeparator(int index) const;
    // The first entry whose key matches, or nullptr.
    LineButton* FindButton(std::string_view key);

    void OnResize() override;

private:
    struct Entry_ {
        std::unique_ptr<LineButton> button;
        std::string key;
    };
    int FindIndex(std::string_view key) const;
    void EntryClicked(int index);

    platform::EventLoop& loop_;
    std::vector<Entry_> entries_;
    bool suppress_ = false;
};

// Fills the toolbar from a list of keys and a list of items, both comma-separated: every
// non-empty item is a button (a check button when it starts with "_") whose tooltip is the
// item and whose key and picture are the next key's; an empty item is a separator.
void BuildToolbar(Toolbar& toolbar, std::string_view keys, std::string_view items,
                  const std::function<std::optional<platform::Surface>(const std::string&)>& icon);
// The game's toolbar: keys from the text resource toolbar_keys, items from toolbar_items, icons
// "TLB_<key>".
void BuildToolbar(Toolbar& toolbar);

}  // namespace ui
