// SPDX-License-Identifier: GPL-3.0-or-later
// One save at a time in a folder: an advisory lock on the store's folder, shared by every game.
#pragma once

#include <chrono>
#include <filesystem>

#include "platform/FileDescriptor.h"

namespace store {

// Holds an exclusive flock on `folder` itself for as long as it lives. Every game that saves
// into the folder takes it first, so saves follow one another: each one's replacement and its
// check that the store is its own file happen with no other game's save in between. The lock
// lives on the folder, so two games reaching the store by different names (a link, a copy of
// the game played from the same folder) still share it, and nothing is left on disk.
class FolderLock {
public:
    // Waits at most `patience` for another game's save to end; throws MapStoreError (Failed)
    // when the folder cannot be opened or the lock is still held after that.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    platform::FileDescriptor folder_;
};

}  // namespace store
