// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard's text, for copy and paste in text boxes.
#pragma once

#include <string>

namespace platform {

// The clipboard's text as UTF-8; empty when it holds no text or the system has no clipboard.
std::string ClipboardText();
// Puts text on the clipboard; false when the system refuses.
bool SetClipboardText(const std::string& utf8);

}  // namespace platform
