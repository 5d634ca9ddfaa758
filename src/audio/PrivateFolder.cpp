// SPDX-License-Identifier: GPL-3.0-or-later
// Finds or makes a folder that other users cannot write into.
#include "audio/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace audio {

bool PrivateFolder::IsPrivate(const std::filesystem::path& path) {
    struct stat st {};
    if (!path.is_absolute() || ::lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

std::string PrivateFolder::RuntimeDirFromEnvironment() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    return dir ? dir : "";
}

std::optional<PrivateFolder> PrivateFolder::Acquire(const std::string& runtimeDir,
                                                    std::string* error) {
    if (!runtimeDir.empty() && IsPrivate(runtimeDir))
        return PrivateFolder(runtimeDir, false);

    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    std::string pattern = base + "/tolvane-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with mode 0700 under a name no one could have guessed.
    if (::mkdtemp(buffer.data()) == nullptr) {
        if (error)
            *error = std::string("Cannot create a private folder in ") + base + ": " +
                     std::strerror(errno);
        return std::nullopt;
    }
    return PrivateFolder(std::filesystem::path(buffer.data()), true);
}

PrivateFolder::~PrivateFolder() {
    Release();
}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept
    : path_(std::move(other.path_)), owned_(other.owned_) {
    other.path_.clear();
    other.owned_ = false;
}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        owned_ = other.owned_;
        other.path_.clear();
        other.owned_ = false;
    }
    return *this;
}

void PrivateFolder::Release() {
    // Only an empty folder goes; anything left in it stays where it is.
    if (owned_ && !path_.empty())
        ::rmdir(path_.c_str());
    owned_ = false;
}

}  // namespace audio
