// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings file.
#include "data/Settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "data/Ini.h"
#include "data/SettingsFile.h"
#include "platform/Strings.h"

namespace data {

using platform::EqualsIgnoreCase;
using platform::Trim;

namespace {

// Keeps the player's settings as key=value lines in one section of a text file. Reads go through
// GetSetting, which loads the file afresh each time, and the typed getters parse that text and
// replace what they can't use with a default. Writes go through SaveSetting, which reads the whole
// file, changes or adds one line and hands the full text to ReplaceSettingsFile, so other
// sections, comments and unknown keys survive. The typed savers do not check ranges; a value's
// range is enforced when it is read back.
constexpr std::string_view kDisplayModeKey = "DisplayMode";
constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kVolumeKey = "Volume";
constexpr std::string_view kSoundsKey = "Sounds";
constexpr std::string_view kWindowScaleKey = "WindowScale";
constexpr int kLargestWindowScale = 8;
constexpr std::string_view kAutosaveMinutesKey = "AutosaveMinutes";
constexpr std::string_view kAutosaveKeepKey = "AutosaveKeep";
constexpr std::string_view kLastTownKey = "LastTown";
constexpr int kDefaultAutosaveMinutes = 3;
constexpr int kLongestAutosaveMinutes = 24 * 60;
constexpr int kDefaultAutosaveKeep = 3;
constexpr int kMostAutosavesKept = 100;

// The file's lines; a final line break does not start another line.
std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> parts = platform::SplitLines(text);
    std::vector<std::string> lines(parts.begin(), parts.end());
    // Text ending in a line break splits into one empty part too many, and the writer ends each
    // line itself, so keeping it would add a blank line at every save. Reading back() needs the
    // split to give at least one part, also for empty text.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) {
        return std::nullopt;
    }
    const auto close = line.find(']');
    // The length is close - 1 because the name starts after the bracket: in "[Settings]" close is
    // 9, giving 8 characters. A header without its closing bracket takes the rest of the line.
    return Trim(close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1));
}

bool LineHasKey(std::string_view line, std::string_view key) {
    const auto eq = line.find('=');
    // The first '=' ends the key, so a value may contain more of them. A commented line such as
    // ";Music=True" has the key ";Music" and does not match.
    return eq != std::string_view::npos && EqualsIgnoreCase(Trim(line.substr(0, eq)), key);
}

// Sets key=value in the section of the file's lines, keeping everything else.
void SetValue(std::vector<std::string>& lines, std::string_view section, std::string_view key,
              const std::string& newLine) {
    bool inSection = false;
    std::optional<std::size_t> lastInSection;  // last non-blank line of the first such section
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i])) {
            // A later section of the same name is not searched. A line added to the first one
            // still takes effect, since lookups go through the sections in file order and meet it
            // first.
            if (lastInSection && inSection) {
                break;  // the first matching section ended without the key
            }
            inSection = EqualsIgnoreCase(*name, section);
            if (inSection) {
                lastInSection = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (LineHasKey(lines[i], key)) {
            // The whole line is replaced, so the key takes the caller's spelling and anything else
            // on the old line is gone.
            lines[i] = newLine;
            return;
        }
        // Blank lines do not move the insertion point, so a new key lands below the section's last
        // text and the blank lines before the next header stay where they are.
        if (!Trim(lines[i]).empty()) {
            lastInSection = i;
        }
    }
    if (lastInSection) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastInSection) + 1, newLine);
        return;
    }
    // No such section exists: it is added at the end, set apart by one blank line unless the file
    // is empty or already ends in a blank one.
    if (!lines.empty() && !Trim(lines.back()).empty()) {
        lines.emplace_back();
    }
    std::string header(1, '[');
    header.append(section).push_back(']');
    lines.push_back(std::move(header));
    lines.push_back(newLine);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Tells the player once per run and reason why the settings file is not used.
void Note(const std::string& note) {
    static std::mutex mutex;
    static std::set<std::string> told;
    if (note.empty()) {
        return;
    }
    // The set is shared by every store in the process, so the lock covers both the lookup and the
    // output. The full text is what counts as told: a read and a save refused for the same reason
    // each get their own line.
    std::lock_guard lock(mutex);
    if (told.insert(note).second) {
        std::cerr << "tolvane: " << note << '\n';
    }
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path configHome) {
    // An empty folder must leave file_ empty, as GetSetting and SaveSetting test for that. Joining
    // the names to it would give a path relative to the current folder.
    if (!configHome.empty()) {
        file_ = configHome / std::string(kAppName) / std::string(kFileName);
    }
}

std::filesystem::path SettingsStore::DefaultConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative value is passed over in favour of HOME, since it would depend on the folder the
    // game is started from.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return std::filesystem::path(home) / ".config";
    }
    return {};
}

std::string SettingsStore::GetSetting(std::string_view key, std::string_view defaultValue) const {
    if (file_.empty()) {
        return std::string(defaultValue);
    }
    try {
        SettingsFileText file = ReadSettingsFile(file_);
        Note(file.note);
        // No text covers a missing file, which has no note, as well as one that could not be used.
        if (!file.text) {
            return std::string(defaultValue);
        }
        std::istringstream in(*file.text);
        return FindIniValue(in, kSection, key).value_or(std::string(defaultValue));
    } catch (const std::exception&) {
        return std::string(defaultValue);
    }
}

bool SettingsStore::SaveSetting(std::string_view key, std::string_view value) {
    key = Trim(key);
    // Such keys could not be read back: one starting with '[' would look like a section header,
    // '=' would cut the key short, and a line break would split the entry in two.
    if (file_.empty() || key.empty() || key.starts_with('[') ||
        key.find_first_of("=\r\n") != std::string_view::npos) {
        return false;
    }
    try {
        std::string clean(Trim(value));
        // A line break inside the value would start a new line of the file and could pass for
        // another key or section. Each character becomes one blank, so CRLF leaves two.
        std::replace_if(
            clean.begin(), clean.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');

        std::error_code ec;
        // An already existing folder is no error here, so this also serves every later save.
        std::filesystem::create_directories(file_.parent_path(), ec);
        if (ec) {
            return false;
        }
        SettingsFileText file = ReadSettingsFile(file_);
        if (!file.note.empty()) {
            // A file the game does not read (a FIFO, a device, a huge file) is not replaced.
            Note(file.note + "; the settings are not saved");
            return false;
        }
        std::string_view old = file.text ? std::string_view(*file.text) : std::string_view();
        // A byte-order mark belongs to the file, not to its first line: kept, once.
        const bool byteOrderMark = old.starts_with(kByteOrderMark);
        // With the mark left on, a first line "[Settings]" would not start with '[', the section
        // would not be found and a second one would be appended.
        if (byteOrderMark) {
            old.remove_prefix(kByteOrderMark.size());
        }
        std::vector<std::string> lines = SplitLines(old);
        SetValue(lines, kSection, key, std::string(key) + "=" + clean);
        std::string text(byteOrderMark ? kByteOrderMark : std::string_view());
        for (const auto& line : lines) {
            text += line;
            text += '\n';
        }
        std::string note;
        const bool replaced = ReplaceSettingsFile(file_, text, note);
        Note(note);
        return replaced;
    } catch (const std::exception&) {
        return false;
    }
}

int SettingsStore::DisplayMode() const {
    const auto v = ParseSettingNumber(GetSetting(kDisplayModeKey, ""));
    // Other numbers are not clamped: 7 reads as 1, the same as a missing key.
    return (v && (*v == 0 || *v == 1)) ? *v : 1;
}

bool SettingsStore::Music() const {
    return ParseSettingBool(GetSetting(kMusicKey, "")).value_or(true);
}

int SettingsStore::Volume() const {
    const auto v = ParseSettingNumber(GetSetting(kVolumeKey, ""));
    // Out-of-range numbers clamp, so 250 gives 100 and -5 gives 0, but text that is no 32-bit
    // number gives 50.
    return v ? std::clamp(*v, 0, 100) : 50;
}

bool SettingsStore::Sounds() const {
    return ParseSettingBool(GetSetting(kSoundsKey, "")).value_or(true);
}

int SettingsStore::WindowScale() const {
    const auto v = ParseSettingNumber(GetSetting(kWindowScaleKey, ""));
    return (v && *v >= 0 && *v <= kLargestWindowScale) ? *v : 0;
}

int SettingsStore::AutosaveMinutes() const {
    const auto v = ParseSettingNumber(GetSetting(kAutosaveMinutesKey, ""));
    return (v && *v >= 0 && *v <= kLongestAutosaveMinutes) ? *v : kDefaultAutosaveMinutes;
}

int SettingsStore::AutosaveKeep() const {
    const auto v = ParseSettingNumber(GetSetting(kAutosaveKeepKey, ""));
    // Unlike the minutes, 0 is not accepted here and reads as 3.
    return (v && *v >= 1 && *v <= kMostAutosavesKept) ? *v : kDefaultAutosaveKeep;
}

std::string SettingsStore::LastTown() const {
    return GetSetting(kLastTownKey, "");
}

bool SettingsStore::SaveLastTown(std::string_view fileName) {
    return SaveSetting(kLastTownKey, fileName);
}

bool SettingsStore::SaveDisplayMode(int mode) {
    return SaveSetting(kDisplayModeKey, std::to_string(mode));
}
bool SettingsStore::SaveMusic(bool on) {
    return SaveSetting(kMusicKey, on ? "True" : "False");
}
bool SettingsStore::SaveVolume(int volume) {
    return SaveSetting(kVolumeKey, std::to_string(volume));
}
bool SettingsStore::SaveSounds(bool on) {
    return SaveSetting(kSoundsKey, on ? "True" : "False");
}
bool SettingsStore::SaveWindowScale(int scale) {
    return SaveSetting(kWindowScaleKey, std::to_string(scale));
}

std::optional<std::int32_t> ParseSettingNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus sign but no plus, so one plus is removed first. "+-5" keeps
    // its plus and is therefore refused instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end must be reached, so "12abc" is refused, where ParseProfileInt would give 12. A
    // number beyond 32 bits is refused through ec instead of wrapping.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<bool> ParseSettingBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "False")) {
        return false;
    }
    // Numbers count too, so "2" is true; a word such as "yes" gives nothing and the getters then
    // use their default.
    if (const auto n = ParseSettingNumber(text)) {
        return *n != 0;
    }
    return std::nullopt;
}

}  // namespace data
