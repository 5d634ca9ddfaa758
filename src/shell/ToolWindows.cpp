// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up the floating tool windows and the toolbar's tools.
#include "shell/ToolWindows.h"

namespace shell {

// Compares the text, not the pointers. The result points into the caller's array, so it lives only
// as long as that array.
const ToolBinding* FindTool(std::span<const ToolBinding> tools, std::string_view button) {
    for (const ToolBinding& t : tools) {
        if (button == t.button) {
            return &t;
        }
    }
    return nullptr;
}

const ui::ToolWindow* ToolWindows::Find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) {
            return e.window;
        }
    }
    return nullptr;
}

// Matches by address, so a window added as not stepped gives the empty name just like a panel that
// was never added.
std::string_view ToolWindows::SteppedName(const platform::Panel* panel) const {
    for (const Entry& e : entries_) {
        if (e.stepped && e.window == panel) {
            return e.name;
        }
    }
    return {};
}

bool ToolWindows::AnyFlashing() const {
    for (const Entry& e : entries_) {
        if (e.stepped && e.window->Flashing()) {
            return true;
        }
    }
    return false;
}

// Unlike the two lookups above, this ignores stepped and hides the other windows too.
void ToolWindows::HideAll() {
    for (const Entry& e : entries_) {
        e.window->SetVisible(false);
    }
}

}  // namespace shell
