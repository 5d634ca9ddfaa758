// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through UTF-8 text by whole characters (code points), and cleaning typed text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Where the character after the one starting at pos begins (s.size() at the end). A byte that
// starts no valid sequence counts as a character of its own, so text is never split inside one.
std::size_t NextCharacter(std::string_view s, std::size_t pos);
// Where the character before pos begins (0 at the start).
std::size_t PreviousCharacter(std::string_view s, std::size_t pos);
// The number of characters, counted as NextCharacter steps.
int CharacterCount(std::string_view s);
// The byte offset after the first n characters (s.size() when it has fewer).
std::size_t AfterCharacters(std::string_view s, int n);

// Text fit for a one-line box: valid UTF-8 only, without line breaks and control characters
// (C0, DEL, C1, the line and paragraph separators); whatever else it holds stays.
std::string OneLineText(std::string_view utf8);

}  // namespace platform
