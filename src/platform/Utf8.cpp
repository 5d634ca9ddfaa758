// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decoding by the rules of RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF.
#include "platform/Utf8.h"

namespace platform {

namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid sequence at pos and its code point; 0 when none starts there.
std::size_t Decode(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (pos + len > s.size())
        return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if (!IsContinuation(b))
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool IsControlOrBreak(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::size_t NextCharacter(std::string_view s, std::size_t pos) {
    if (pos >= s.size())
        return s.size();
    char32_t cp = 0;
    const std::size_t len = Decode(s, pos, cp);
    return pos + (len == 0 ? 1 : len);
}

std::size_t PreviousCharacter(std::string_view s, std::size_t pos) {
    if (pos == 0 || s.empty())
        return 0;
    pos = pos > s.size() ? s.size() : pos;
    // The start of a valid sequence ending at pos, else the single byte before it.
    for (std::size_t back = 2; back <= 4 && back <= pos; ++back) {
        char32_t cp = 0;
        if (Decode(s, pos - back, cp) == back)
            return pos - back;
    }
    return pos - 1;
}

int CharacterCount(std::string_view s) {
    int n = 0;
    for (std::size_t pos = 0; pos < s.size(); pos = NextCharacter(s, pos))
        ++n;
    return n;
}

std::size_t AfterCharacters(std::string_view s, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < s.size(); ++i)
        pos = NextCharacter(s, pos);
    return pos;
}

std::string OneLineText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = Decode(utf8, pos, cp);
        if (len == 0) {
            ++pos;  // a broken byte goes
            continue;
        }
        if (!IsControlOrBreak(cp))
            out.append(utf8.substr(pos, len));
        pos += len;
    }
    return out;
}

}  // namespace platform
