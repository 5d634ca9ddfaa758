// SPDX-License-Identifier: GPL-3.0-or-later
// Reading keys.ini, and writing its defaults when there is none yet.
#include "shell/KeysFile.h"

#include "data/SettingsFile.h"

namespace shell {

// Gives usable key bindings whatever state the file is in. The result starts out with the
// defaults, so each early return hands those back, and only a file that was read replaces them.
LoadedKeys LoadKeysFile(const std::filesystem::path& file) {
    LoadedKeys keys;
    if (file.empty()) {
        return keys;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is missing counts as present
    // and is not overwritten with the defaults.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        std::filesystem::create_directories(file.parent_path(), ec);
        std::string note;
        // If the directory could not be made, the write is not tried and the note has no detail.
        if (ec || !data::ReplaceSettingsFile(file, input::DefaultKeysText(), note)) {
            keys.notes.push_back(std::string(kKeysFileName) + " could not be written" +
                                 (note.empty() ? std::string() : ": " + note));
        }
        return keys;
    }
    const data::SettingsFileText text = data::ReadSettingsFile(file);
    if (!text.text) {
        keys.notes.push_back(std::string(kKeysFileName) + " left unread" +
                             (text.note.empty() ? std::string() : ": " + text.note));
        return keys;
    }
    keys.bindings = input::KeyBindings::Read(*text.text, keys.notes);
    return keys;
}

}  // namespace shell
