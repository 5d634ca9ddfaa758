// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes; headless runs record the message instead of showing it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class MessageBoxIcon { Information, Warning, Error };

// Shows a box with an OK button; onClosed runs once the player has closed it. The system's own
// box comes first (it keeps its own loop, so no game handler runs while it shows); where the
// system cannot show one, the game's own message window shows it and this returns at once, the
// game's loop going on. The text also goes to stderr. Without a real display it is only printed
// and remembered, and onClosed runs before this returns.
void ShowMessageBox(const std::string& title, const std::string& text,
                    MessageBoxIcon icon = MessageBoxIcon::Warning,
                    std::function<void()> onClosed = {});

struct ShownMessage {
    std::string title;
    std::string text;
};
// The last message shown (for tests), and its reset.
std::optional<ShownMessage> LastMessageBox();
void ClearLastMessageBox();

}  // namespace platform
