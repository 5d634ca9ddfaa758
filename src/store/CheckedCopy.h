// SPDX-License-Identifier: GPL-3.0-or-later
// The steps every new store file goes through before it takes a name: written, read back,
// and put in place without ever replacing another file.
#pragma once

#include <filesystem>

#include "store/MapRecords.h"
#include "store/SaveCopy.h"

namespace store {

// Writes `records` into the new file `file` and reads it back as a load would; throws
// MapStoreError (Failed) unless the file holds exactly `records`. Syncing is the caller's.
void WriteAndCheck(const std::filesystem::path& file, const MapRecords& records);

// Gives the save's file the name `name` unless a file of that name exists: renameat2 with
// RENAME_NOREPLACE, or on file systems without it a hard link (the save's own name then goes
// with the SaveCopy). Returns 0, or the system's error (EEXIST when the name is taken).
int PlaceWithoutReplacing(SaveCopy& copy, const std::filesystem::path& name);

// Renames `from` to `to` unless `to` exists (renameat2 RENAME_NOREPLACE; a link and an unlink
// where the file system has no such rename). Returns 0 or the system's error.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the names in `folder` durable (a rename or a removal survives a crash once this ran).
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace store
