// SPDX-License-Identifier: GPL-3.0-or-later
// Reading single values from profile files.
#include "data/Ini.h"

#include <fstream>

#include "platform/Strings.h"

namespace data {

using platform::AsciiLowerCopy;
using platform::EqualsIgnoreCase;
using platform::Trim;

namespace {

// Longer lines keep only their beginning, so a file without line breaks cannot exhaust memory.
constexpr std::size_t kLineLimit = std::size_t{1} << 20;

// Reads the next line, ending at LF, CR or CRLF; false at the end of the stream.
bool NextLine(std::istream& in, std::string& line) {
    line.clear();
    // Reading the buffer directly leaves the stream's state flags alone and lets an exception from
    // the buffer reach the caller, which treats it as a read error.
    std::streambuf* buf = in.rdbuf();
    if (!buf) {
        return false;
    }
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // A last line without a line break still counts, while an end of file right after a
            // break adds no empty line.
            return any;
        }
        any = true;
        if (c == '\n') {
            return true;
        }
        if (c == '\r') {
            // The LF after a CR is consumed with it, or every CRLF would yield an extra empty
            // line.
            if (buf->sgetc() == '\n') {
                buf->sbumpc();
            }
            return true;
        }
        // Characters past the limit are still consumed, so the next call starts at the next real
        // line.
        if (line.size() < kLineLimit) {
            line.push_back(static_cast<char>(c));
        }
    }
}

}  // namespace

// Passes each key and value to visit in file order until visit returns false. The views point into
// buffers that are reused for later lines, so a visitor must copy what it wants to keep.
void ForEachIniValue(std::istream& in,
                     const std::function<bool(std::string_view section, std::string_view key,
                                              std::string_view value)>& visit) {
    std::string line;
    std::string section;
    bool first = true;
    bool inSection = false;
    while (NextLine(in, line)) {
        std::string_view text = line;
        // A UTF-8 byte order mark would hide the "[" of a section header on the first line.
        if (first && text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        first = false;
        text = Trim(text);
        if (text.starts_with('[')) {
            const auto close = text.find(']');
            // Without a closing bracket the rest of the line is the name, and text after a closing
            // bracket is ignored.
            const std::string_view name =
                close == std::string_view::npos ? text.substr(1) : text.substr(1, close - 1);
            section = Trim(name);
            inSection = true;
            continue;
        }
        // Only the first "=" splits the line, so "Name=A=B" gives the value "A=B". Lines without
        // one, or ahead of the first section, are skipped.
        const auto eq = text.find('=');
        if (!inSection || eq == std::string_view::npos) {
            continue;
        }
        if (!visit(section, Trim(text.substr(0, eq)), Trim(text.substr(eq + 1)))) {
            return;
        }
    }
}

std::optional<std::string> FindIniValue(std::istream& in, std::string_view section,
                                        std::string_view key) {
    const std::string_view wantSection = Trim(section);
    const std::string_view wantKey = Trim(key);
    std::optional<std::string> found;
    ForEachIniValue(in, [&](std::string_view s, std::string_view k, std::string_view v) {
        if (EqualsIgnoreCase(s, wantSection) && EqualsIgnoreCase(k, wantKey)) {
            found = std::string(v);
            // Stops the reading, so the first matching line wins.
            return false;
        }
        return true;
    });
    return found;
}

std::optional<std::string> FindIniValue(const std::filesystem::path& file, std::string_view section,
                                        std::string_view key) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    // Binary mode leaves the line endings to NextLine, the same on every platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    try {
        return FindIniValue(in, section, key);
    } catch (const std::exception&) {
        return std::nullopt;  // a read error counts as a missing file
    }
}

IniSnapshot::IniSnapshot(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    try {
        // A file that could not be opened gives no lines, so the snapshot simply stays empty.
        // Names are stored in lower case, and Find lowers its arguments to match.
        ForEachIniValue(in, [&](std::string_view s, std::string_view k, std::string_view v) {
            // The first line with a key wins, also across repeated sections.
            sections_[AsciiLowerCopy(s)].try_emplace(AsciiLowerCopy(k), v);
            return true;
        });
    } catch (const std::exception&) {
        // Drops what was read before the error, so that no half-read file is used.
        sections_.clear();  // a read error counts as a missing file
    }
}

// The returned view points into the snapshot's own storage and must not outlive it.
std::optional<std::string_view> IniSnapshot::Find(std::string_view section,
                                                  std::string_view key) const {
    const auto s = sections_.find(AsciiLowerCopy(Trim(section)));
    if (s == sections_.end()) {
        return std::nullopt;
    }
    const auto k = s->second.find(AsciiLowerCopy(Trim(key)));
    if (k == s->second.end()) {
        return std::nullopt;
    }
    return std::string_view(k->second);
}

std::string IniSnapshot::Text(std::string_view section, std::string_view key,
                              std::string_view defaultText) const {
    // The default stands in only for an absent key; a key with nothing after its "=" gives an
    // empty text.
    std::string value(Find(section, key).value_or(defaultText));
    if (value.size() > kIniTextLimit) {
        value.resize(kIniTextLimit);
    }
    return value;
}

std::int32_t IniSnapshot::Number(std::string_view section, std::string_view key) const {
    const auto value = Find(section, key);
    return value ? ParseProfileInt(*value) : 0;
}

// Reads an optional minus and the digits after it, stopping at the first other character: "-12abc"
// gives -12, while "abc" and "+5" give 0. Too large a number wraps, so "4294967297" gives 1.
std::int32_t ParseProfileInt(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    // Unsigned arithmetic wraps modulo 2^32 where a signed one would overflow.
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    if (negative) {
        // Negation also wraps: 12 becomes 4294967284, which the cast below turns into -12.
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

std::string ReadINI(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view defaultText, bool asNumber) {
    const std::optional<std::string> value = FindIniValue(file, section, key);
    // As a number, a missing key gives "0" and the default is not used.
    if (asNumber) {
        return std::to_string(value ? ParseProfileInt(*value) : 0);
    }
    std::string result;
    if (value) {
        result = *value;
    } else {
        // Only the default loses its trailing spaces here; a value from the file was already
        // trimmed.
        while (!defaultText.empty() && defaultText.back() == ' ') {
            defaultText.remove_suffix(1);
        }
        result = defaultText;
    }
    if (result.size() > kIniTextLimit) {
        result.resize(kIniTextLimit);
    }
    return result;
}

std::string ReadINI(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::int64_t defaultNumber, bool asNumber) {
    return ReadINI(file, section, key, std::to_string(defaultNumber), asNumber);
}

// Searches the file again on each call; IniSnapshot suits several values that must come from one
// reading.
std::int32_t ReadININumber(const std::filesystem::path& file, std::string_view section,
                           std::string_view key) {
    const std::optional<std::string> value = FindIniValue(file, section, key);
    return value ? ParseProfileInt(*value) : 0;
}

}  // namespace data
