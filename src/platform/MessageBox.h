// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes; headless runs record the message instead of blocking.
#pragma once

#include <optional>
#include <string>

namespace platform {

enum class MessageBoxIcon { Information, Warning, Error };

// Shows a modal box with an OK button and waits for it; where the system cannot show one, the
// game's own message window shows it. The text also goes to stderr. Without a real display it
// is only printed and remembered.
void ShowMessageBox(const std::string& title, const std::string& text,
                    MessageBoxIcon icon = MessageBoxIcon::Warning);

struct ShownMessage {
    std::string title;
    std::string text;
};
// The last message shown (for tests), and its reset.
std::optional<ShownMessage> LastMessageBox();
void ClearLastMessageBox();

}  // namespace platform
