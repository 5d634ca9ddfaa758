// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's floating tool windows under the names the state report knows them by, and
// the toolbar's tools with their buttons, cursors and windows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Panel.h"
#include "ui/ToolWindow.h"

namespace shell {

// One tool of the toolbar.
struct ToolBinding {
    std::int32_t tool;       // world::kToolConstruct, ...
    const char* button;      // its toolbar button, "CONSTRUCT"
    const char* cursor;      // its cursor, "BUILD"
    ui::ToolWindow* window;  // shown while the tool is selected; nullptr for none
};

// The tool of a toolbar button; nullptr for a button that is no tool.
const ToolBinding* FindTool(std::span<const ToolBinding> tools, std::string_view button);

class ToolWindows {
public:
    struct Entry {
        std::string_view name;  // "WndBuildings"
        ui::ToolWindow* window;
        // Whether front_control names the window and its opening flash counts as a timed step
        // of the game.
        bool stepped;
    };

    void Add(std::string_view name, ui::ToolWindow& window, bool stepped = true) {
        entries_.push_back({name, &window, stepped});
    }
    const std::vector<Entry>& All() const { return entries_; }
    // nullptr for a name that is no tool window's.
    const ui::ToolWindow* Find(std::string_view name) const;
    // The name of a stepped window; empty for any other panel.
    std::string_view SteppedName(const platform::Panel* panel) const;
    bool AnyFlashing() const;  // a stepped window's flash is under way
    void HideAll();            // as Esc closes them

private:
    std::vector<Entry> entries_;
};

}  // namespace shell
