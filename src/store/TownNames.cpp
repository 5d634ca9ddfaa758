// SPDX-License-Identifier: GPL-3.0-or-later
// Town names: UTF-8 decoding, the rules of a usable name, case folding and the file name.
#include "store/TownNames.h"

#include <locale.h>
#include <wctype.h>

#include <vector>

namespace store {

namespace {

constexpr std::string_view kEscaped = "%\\:*?\"<>|/";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The code points of `text`, or nothing when it is not valid UTF-8 (overlong forms, surrogates
// and values beyond U+10FFFF included).
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            return std::nullopt;  // cut off in the middle of a character
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += 1 + static_cast<std::size_t>(extra);
    }
    return out;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The locale whose character classes and case mappings cover all of Unicode; made once, kept
// for the whole run (glibc's C.UTF-8; null where the system has none: only ASCII then).
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        locale_t made = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (made == static_cast<locale_t>(0)) {
            made = ::newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
        }
        return made;
    }();
    return locale;
}

bool IsBlank(char32_t c) {
    // NO-BREAK SPACE and its narrow form are no white space to glibc, but blanks to a reader.
    if (c == U' ' || c == 0xA0 || c == 0x202F || c == 0xFEFF) {
        return true;
    }
    const locale_t locale = UnicodeLocale();
    return locale != static_cast<locale_t>(0) && c > 0x7F &&
           ::iswspace_l(static_cast<wint_t>(c), locale) != 0;
}

// One case for every letter: the lower case of the upper case, so that "ς" and "σ" or "ſ" and
// "s" meet as well as "É" and "é".
char32_t Folded(char32_t c) {
    const locale_t locale = UnicodeLocale();
    if (locale == static_cast<locale_t>(0)) {
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    }
    const auto upper = ::towupper_l(static_cast<wint_t>(c), locale);
    return static_cast<char32_t>(::towlower_l(upper, locale));
}

std::optional<std::u32string> FoldedName(std::string_view name) {
    std::optional<std::u32string> decoded = DecodeUtf8(name);
    if (decoded) {
        for (char32_t& c : *decoded) {
            c = Folded(c);
        }
    }
    return decoded;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<std::string> TownNameProblem(std::string_view name) {
    if (name.empty()) {
        return "Type a name for the town.";
    }
    const std::optional<std::u32string> decoded = DecodeUtf8(name);
    if (!decoded) {
        return "A town's name must be readable text (UTF-8).";
    }
    bool allBlank = true;
    for (char32_t c : *decoded) {
        if (IsControl(c)) {
            return "A town's name cannot contain control characters such as tabs or line breaks.";
        }
        allBlank = allBlank && IsBlank(c);
    }
    if (allBlank) {
        return "Type a name for the town.";
    }
    if (decoded->size() > kMaxTownNameLength) {
        return "A town's name can have at most " + std::to_string(kMaxTownNameLength) +
               " characters.";
    }
    if (IsBlank(decoded->front()) || IsBlank(decoded->back())) {
        return "A town's name cannot begin or end with a space.";
    }
    if (decoded->find(U'/') != std::u32string::npos) {
        return "A town's name cannot contain \"/\".";
    }
    if (decoded->front() == U'.') {
        return "A town's name cannot begin with \".\".";
    }
    return std::nullopt;
}

bool SameTownName(std::string_view a, std::string_view b) {
    const std::optional<std::u32string> foldedA = FoldedName(a);
    const std::optional<std::u32string> foldedB = FoldedName(b);
    if (!foldedA || !foldedB) {
        return a == b;
    }
    return *foldedA == *foldedB;
}

bool TownNameBefore(std::string_view a, std::string_view b) {
    const std::optional<std::u32string> foldedA = FoldedName(a);
    const std::optional<std::u32string> foldedB = FoldedName(b);
    if (foldedA && foldedB && *foldedA != *foldedB) {
        return *foldedA < *foldedB;
    }
    return a < b;
}

std::string TownFileName(std::string_view name) {
    std::string file;
    file.reserve(name.size() + kStoreSuffix.size());
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (kEscaped.find(c) != std::string_view::npos || byte < 0x20 || byte == 0x7F) {
            file.push_back('%');
            file.push_back(kHexDigits[byte >> 4]);
            file.push_back(kHexDigits[byte & 0x0F]);
        } else {
            file.push_back(c);
        }
    }
    file += kStoreSuffix;
    return file;
}

std::optional<std::string> TownNameFromFileName(std::string_view fileName) {
    if (fileName.size() <= kStoreSuffix.size() ||
        fileName.substr(fileName.size() - kStoreSuffix.size()) != kStoreSuffix) {
        return std::nullopt;
    }
    const std::string_view encoded = fileName.substr(0, fileName.size() - kStoreSuffix.size());
    std::string name;
    name.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            name.push_back(encoded[i]);
            continue;
        }
        if (i + 2 >= encoded.size()) {
            return std::nullopt;
        }
        const int high = HexValue(encoded[i + 1]);
        const int low = HexValue(encoded[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        name.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    // Only the one spelling TownFileName makes counts: "%41" for "A" would be a second file.
    if (TownNameProblem(name) || TownFileName(name) != fileName) {
        return std::nullopt;
    }
    return name;
}

}  // namespace store
