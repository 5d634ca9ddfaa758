// SPDX-License-Identifier: GPL-3.0-or-later
// A save's own new store file: a unique name beside the store, held under a lock while it lives.
#pragma once

#include <filesystem>

#include "platform/FileDescriptor.h"

namespace store {

// The prefix of every save's new file; mkstemp adds six characters ("map.bck-a1B2c3").
inline constexpr const char* kSaveCopyPrefix = "map.bck-";

// Creates an empty file of a unique name in `folder` and keeps an exclusive flock on it, which
// tells every other game that the file is in use. Unless Keep() is called, the destructor
// removes the file and what SQLite may have left beside it: only ever this save's own files.
// Throws MapStoreError (Failed) with the system's reason when the file cannot be made.
class SaveCopy {
public:
    explicit SaveCopy(const std::filesystem::path& folder);
    ~SaveCopy();
    SaveCopy(const SaveCopy&) = delete;
    SaveCopy& operator=(const SaveCopy&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Flushes the file's contents to disk.
    bool Sync() const;
    // Whether `name` now is this very file (the same inode), not another game's.
    bool IsAt(const std::filesystem::path& name) const;
    // The file has taken the store's name: it is no longer this save's to remove.
    void Keep() { keep_ = true; }

private:
    std::filesystem::path path_;
    platform::FileDescriptor file_{-1};
    bool keep_ = false;
};

// Removes what crashed saves left in `folder`: every file of a save (and its SQLite companions)
// whose lock nobody holds. A file another game is writing stays, whatever its age.
void RemoveLeftoverCopies(const std::filesystem::path& folder);

}  // namespace store
