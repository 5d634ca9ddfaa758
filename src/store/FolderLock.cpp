// SPDX-License-Identifier: GPL-3.0-or-later
// The store folder's save lock: flock on the folder, waited for in short, bounded steps.
#include "store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "store/MapStoreFile.h"

namespace store {

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_.Get() < 0) {
        throw MapStoreError(
            StoreFailure::Failed,
            "cannot open the store's folder " + folder.string() + ": " + std::strerror(errno));
    }
    // A save takes milliseconds; polling keeps a stuck game from holding this one for ever.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) {
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            throw MapStoreError(
                StoreFailure::Failed,
                "cannot lock the store's folder " + folder.string() + ": " + std::strerror(errno));
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            throw MapStoreError(StoreFailure::Failed,
                                "another game is still saving into " + folder.string());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace store
