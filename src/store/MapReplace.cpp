// SPDX-License-Identifier: GPL-3.0-or-later
// A save's new store file: written beside the old one, checked, then renamed over it.
#include "store/MapReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "store/CheckedCopy.h"
#include "store/FolderLock.h"
#include "store/MapSchema.h"
#include "store/MapStoreFile.h"
#include "store/SaveCopy.h"

namespace store {

namespace {

// How long a save waits for another game's save into the same folder to end.
constexpr std::chrono::milliseconds kSaveLockPatience{5000};

[[noreturn]] void Fail(const std::string& what) {
    throw MapStoreError(StoreFailure::Failed, what);
}

bool SyncPath(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The file a save must replace: the store itself, or the end of its chain of links.
std::filesystem::path RealStoreFile(const std::filesystem::path& store) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::canonical(store, ec);
    if (ec) {
        if (!std::filesystem::exists(std::filesystem::symlink_status(store, ec))) {
            throw MapStoreError(StoreFailure::Missing, "missing store " + store.string());
        }
        Fail("the store's link leads nowhere: " + store.string());
    }
    return real;
}

// The old file's permission bits and, where the system lets us, its owner and group.
void TakeOverAttributes(const std::filesystem::path& copy, const struct stat& old) {
    if (::chmod(copy.c_str(), old.st_mode & 07777) != 0) {
        Fail("cannot give the new store the old one's permissions");
    }
    struct stat now {};
    if (::stat(copy.c_str(), &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        // Only the superuser may give a file away; an ordinary player keeps his own file.
        if (::chown(copy.c_str(), old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] int ignored =
                ::chown(copy.c_str(), static_cast<uid_t>(-1), old.st_gid);
        }
        // chown may clear the set-id bits: put the mode back as it was.
        [[maybe_unused]] int ignored = ::chmod(copy.c_str(), old.st_mode & 07777);
    }
}

}  // namespace

std::optional<StoreContent> ReplaceStore(const std::filesystem::path& store,
                                         const MapRecords& records, const SaveGuard& guard) {
    const std::filesystem::path real = RealStoreFile(store);
    const std::filesystem::path folder = real.parent_path();
    // Everything from the checks to the rename happens with no other game saving here.
    FolderLock lock(folder, kSaveLockPatience);
    struct stat old {};
    if (::stat(real.c_str(), &old) != 0) {
        throw MapStoreError(StoreFailure::Missing, "missing store " + store.string());
    }
    if (!S_ISREG(old.st_mode)) {
        Fail("the store is no regular file: " + real.string());
    }
    // A write-protected store is the player's word that it must not change.
    if (::access(real.c_str(), W_OK) != 0) {
        Fail("the store is write-protected: " + real.string());
    }
    // An empty file holds no map to lose (an earlier game's save cut short by the system):
    // writing a map into its place is how the player gets a working store back.
    if (old.st_size != 0) {
        CheckReplaceableStore(real);
        // A town another program stored since this game last read or wrote the store is not
        // replaced unasked.
        if (guard.onlyIfUnchanged && ReadStoreContent(real) != guard.seen) {
            throw MapStoreError(
                StoreFailure::Changed,
                "the store changed since this game loaded or saved it: " + real.string());
        }
    }
    RemoveLeftoverCopies(folder);

    SaveCopy copy(folder);
    WriteAndCheck(copy.Path(), records);
    TakeOverAttributes(copy.Path(), old);
    // The copy must be on disk before it takes the store's name; otherwise a crash could
    // leave the name pointing at lost data.
    if (!copy.Sync()) {
        Fail("cannot sync the new store");
    }
    const std::optional<StoreContent> written = ReadStoreContent(copy.Path());
    if (std::rename(copy.Path().c_str(), real.c_str()) != 0) {
        Fail(std::string("cannot rename the new store into place: ") + std::strerror(errno));
    }
    // Only this save's own, checked file in the store's place counts as saved.
    if (!copy.IsAt(real)) {
        Fail("the store is not the file this save wrote");
    }
    copy.Keep();
    // The rename itself is durable once the folder is synced; the map is saved either way.
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
    return written;
}

}  // namespace store
