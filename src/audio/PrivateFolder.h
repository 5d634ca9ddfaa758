// SPDX-License-Identifier: GPL-3.0-or-later
// A folder only this user can write, for the jukebox's playlist file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace audio {

// The user's runtime folder when it is a real folder (not a link) owned by this user and
// writable by no one else; otherwise a fresh folder of mode 0700 made below $TMPDIR (or
// /tmp) under an unpredictable name, removed again when this object goes if it is empty.
class PrivateFolder {
public:
    // runtimeDir is normally $XDG_RUNTIME_DIR (empty when unset). Nothing when no such
    // folder can be had; error then says why.
    static std::optional<PrivateFolder> Acquire(const std::string& runtimeDir,
                                                std::string* error = nullptr);
    // $XDG_RUNTIME_DIR, or empty.
    static std::string RuntimeDirFromEnvironment();
    // Whether path is a folder only the current user can write (and not a link).
    static bool IsPrivate(const std::filesystem::path& path);

    ~PrivateFolder();
    PrivateFolder(PrivateFolder&& other) noexcept;
    PrivateFolder& operator=(PrivateFolder&& other) noexcept;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // True for a folder made here (and so removed here).
    bool Owned() const { return owned_; }

private:
    PrivateFolder(std::filesystem::path path, bool owned) : path_(std::move(path)), owned_(owned) {}
    void Release();

    std::filesystem::path path_;
    bool owned_ = false;
};

}  // namespace audio
