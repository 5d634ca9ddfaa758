// SPDX-License-Identifier: GPL-3.0-or-later
// Reading single values from the game's profile (INI) files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace data {

// Longest text a text-mode read returns.
inline constexpr std::size_t kIniTextLimit = 254;

// The value of the first line in the first matching section whose key matches, with blanks
// around it removed; nothing when the section or key is missing. Sections and keys are compared
// without regard to ASCII letter case; blanks around them do not count. A line ends at LF, CR or
// CRLF (only a line's first MiB is read); a UTF-8 byte-order mark at the start is skipped. Lines
// that are neither "[section]" nor "key=value" (comments, junk) are ignored. Sections that appear
// twice are searched in file order.
std::optional<std::string> FindIniValue(std::istream& in, std::string_view section,
                                        std::string_view key);
// The same for a file; a missing or unreadable file gives nothing. Reads the file afresh.
std::optional<std::string> FindIniValue(const std::filesystem::path& file, std::string_view section,
                                        std::string_view key);

// Calls visit(section, key, value) for every "key=value" line inside a section, in file order,
// with the line rules of FindIniValue and blanks around each part removed; stops when visit
// returns false.
void ForEachIniValue(std::istream& in,
                     const std::function<bool(std::string_view section, std::string_view key,
                                              std::string_view value)>& visit);

// Every value of a profile file, read in one pass: an operation that needs many values costs
// one read of the file however many it asks for. Answers as FindIniValue and ReadINI would.
class IniSnapshot {
public:
    explicit IniSnapshot(const std::filesystem::path& file);

    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // Text mode of ReadINI (the default is returned as given, cut to the text limit).
    std::string Text(std::string_view section, std::string_view key,
                     std::string_view defaultText) const;
    // Number mode of ReadINI.
    std::int32_t Number(std::string_view section, std::string_view key) const;

private:
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> sections_;
};

// A profile number: an optional minus sign and the decimal digits up to the first other
// character ("12abc" is 12, "abc" is 0, "-40" is -40). A number too large for 32 bits keeps its
// low 32 bits taken as signed ("4294967295" is -1), as the profile functions return it.
std::int32_t ParseProfileInt(std::string_view text);

// The game's profile read. Number mode: the value as a 32-bit number in decimal text, "0" when
// the file, section or key is missing; the default is not used. Text mode: the value, or the
// default text (without its trailing blanks) when the file, section or key is missing, cut to
// 254 characters either way. Never writes.
std::string ReadINI(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view defaultText, bool asNumber);
// The same with a number as default: text mode gives its decimal text for a missing key.
std::string ReadINI(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::int64_t defaultNumber, bool asNumber);

// Number-mode read as a number (0 when missing).
std::int32_t ReadININumber(const std::filesystem::path& file, std::string_view section,
                           std::string_view key);

}  // namespace data
