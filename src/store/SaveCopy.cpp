// SPDX-License-Identifier: GPL-3.0-or-later
// Each save's own new file, and the clearing of files that crashed saves left behind.
#include "store/SaveCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "store/MapStoreFile.h"

namespace store {

namespace {

// What SQLite may put beside a database file.
constexpr std::array<std::string_view, 3> kCompanions = {"-journal", "-wal", "-shm"};
constexpr std::size_t kUniquePartLength = 6;  // mkstemp's XXXXXX

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void RemoveWithCompanions(const std::filesystem::path& file) {
    // The companions first: a journal without its file is harmless, the reverse is not.
    for (std::string_view suffix : kCompanions) {
        ::unlink((file.string() + std::string(suffix)).c_str());
    }
    ::unlink(file.c_str());
}

// "map.bck-" and the six characters mkstemp chose, then nothing or one companion's suffix.
// Returns the companion's suffix ("" for the file itself), or nothing when the name is not one.
std::optional<std::string_view> SaveFileSuffix(std::string_view name) {
    const std::string_view prefix = kSaveCopyPrefix;
    if (name.substr(0, prefix.size()) != prefix ||
        name.size() < prefix.size() + kUniquePartLength) {
        return std::nullopt;
    }
    for (char c : name.substr(prefix.size(), kUniquePartLength)) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain) {
            return std::nullopt;
        }
    }
    std::string_view rest = name.substr(prefix.size() + kUniquePartLength);
    if (rest.empty()) {
        return rest;
    }
    for (std::string_view suffix : kCompanions) {
        if (rest == suffix) {
            return rest;
        }
    }
    return std::nullopt;
}

// Removes `file` when no game holds its lock, checking under the lock that the name still
// means the file that was locked.
void RemoveIfAbandoned(const std::filesystem::path& file) {
    platform::FileDescriptor fd(
        ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat opened {
    }, named{};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        return;
    }
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        return;  // a game is writing it
    }
    if (::lstat(file.c_str(), &named) == 0 && SameFile(opened, named)) {
        RemoveWithCompanions(file);
    }
}

}  // namespace

SaveCopy::SaveCopy(const std::filesystem::path& folder) {
    // A game clearing leftovers may take the lock of a file made a moment ago and remove it
    // before this one locks it; then the name no longer leads here and another name is tried.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string pattern = (folder / (std::string(kSaveCopyPrefix) + "XXXXXX")).string();
        file_.Reset(::mkostemp(pattern.data(), O_CLOEXEC));
        if (file_.Get() < 0) {
            throw MapStoreError(StoreFailure::Failed, "cannot create a new store file in " +
                                                          folder.string() + ": " +
                                                          std::strerror(errno));
        }
        path_ = pattern;
        struct stat own {
        }, named{};
        if (::flock(file_.Get(), LOCK_EX) == 0 && ::fstat(file_.Get(), &own) == 0 &&
            ::lstat(path_.c_str(), &named) == 0 && SameFile(own, named)) {
            return;
        }
    }
    file_.Reset(-1);
    keep_ = true;  // nothing of ours is left to remove
    throw MapStoreError(StoreFailure::Failed, "cannot keep a new store file in " + folder.string());
}

SaveCopy::~SaveCopy() {
    if (!keep_) {
        RemoveWithCompanions(path_);
    }
}

bool SaveCopy::Sync() const {
    return ::fsync(file_.Get()) == 0;
}

bool SaveCopy::IsAt(const std::filesystem::path& name) const {
    struct stat own {
    }, named{};
    return ::fstat(file_.Get(), &own) == 0 && ::stat(name.c_str(), &named) == 0 &&
           SameFile(own, named);
}

void RemoveLeftoverCopies(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<std::string_view> suffix = SaveFileSuffix(name);
        if (!suffix) {
            continue;
        }
        if (suffix->empty()) {
            RemoveIfAbandoned(it->path());
            continue;
        }
        // A companion whose file is gone belongs to no save that is still running.
        const std::string owner = name.substr(0, name.size() - suffix->size());
        struct stat st {};
        if (::lstat((folder / owner).c_str(), &st) != 0 && errno == ENOENT) {
            ::unlink(it->path().c_str());
        }
    }
}

}  // namespace store
