// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings: "Quenmar Tolvane/settings.ini" in the user's configuration folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "world/ProductName.h"

namespace data {

class SettingsStore {
public:
    static constexpr std::string_view kAppName = world::kProductName;
    static constexpr std::string_view kSection = "Settings";
    static constexpr std::string_view kFileName = "settings.ini";

    // configHome is the folder that holds the application's folder (normally
    // DefaultConfigHome()). An empty path gives a store that reads defaults and saves nothing.
    explicit SettingsStore(std::filesystem::path configHome);

    // $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty when neither is set.
    static std::filesystem::path DefaultConfigHome();

    // The settings file (empty for a store without a folder).
    const std::filesystem::path& FilePath() const { return file_; }

    // The stored text, or the default when the key (or the file) is missing.
    std::string GetSetting(std::string_view key, std::string_view defaultValue) const;
    // Stores the text (line breaks become blanks; blanks around it are not kept). Writes a new
    // file beside the old one and renames it over it, so a failed write leaves the old settings
    // (see ReplaceSettingsFile: a link stays a link, a byte-order mark is kept once). False when
    // the key is unusable or the file cannot be written; never throws. The file is read and
    // replaced only when it is a regular file within kSettingsFileLimit: anything else (a FIFO,
    // a device, a huge file) reads as no settings, is left alone and gets a note on stderr.
    bool SaveSetting(std::string_view key, std::string_view value);

    // The game's settings. A stored text that is not a valid value reads as the default.
    int DisplayMode() const;  // "DisplayMode": 0 window mode, 1 full screen (default 1)
    bool Music() const;       // "Music": "True" / "False" (default on)
    int Volume() const;       // "Volume": 0..100 (default 50; larger or smaller values clamp)
    bool Sounds() const;      // "Sounds": "True" / "False" (default on)
    // "WindowScale": 0 picks the largest scale that fits the screen, 1..8 a fixed one
    // (default 0; a value outside 0..8 reads as 0).
    int WindowScale() const;
    // "AutosaveMinutes": minutes of play between autosaves, 0 for none (default 3; a value
    // outside 0..1440 reads as the default).
    int AutosaveMinutes() const;
    // "AutosaveKeep": how many autosaves of each town are kept (default 3; outside 1..100 reads
    // as the default).
    int AutosaveKeep() const;
    // "LastTown": the store file of the town played last, by its file name (empty: the first
    // town). Only a name is kept, never a path: the game looks for it in its own towns folder.
    std::string LastTown() const;
    bool SaveDisplayMode(int mode);
    bool SaveMusic(bool on);
    bool SaveVolume(int volume);
    bool SaveSounds(bool on);
    bool SaveWindowScale(int scale);
    bool SaveLastTown(std::string_view fileName);

private:
    std::filesystem::path file_;
};

// A whole decimal number with an optional sign that fits 32 bits, blanks around it allowed.
std::optional<std::int32_t> ParseSettingNumber(std::string_view text);
// "True" or "False" in any letter case, or a number (0 is false, any other true).
std::optional<bool> ParseSettingBool(std::string_view text);

}  // namespace data
