// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the map store's records: a fresh store file per save, a guarded load.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "store/MapRecords.h"

namespace store {

enum class StoreFailure {
    Missing,  // the store file does not exist (or vanished)
    Damaged,  // not a map store, or records that cannot be read as one
    Failed,   // the database refused the work (read-only file, full disk, locked, I/O error)
    TooNew,   // written by a later version of the game (a higher store version)
    Changed,  // save: the store no longer holds what this game last loaded or saved
};

class MapStoreError : public std::runtime_error {
public:
    MapStoreError(StoreFailure failure, const std::string& what)
        : std::runtime_error(what), failure_(failure) {}
    StoreFailure failure() const { return failure_; }

private:
    StoreFailure failure_;
};

// Creates `file` (which must not exist) as a new store of this version's layout holding
// `records`, synced to disk. Throws MapStoreError (Failed); a file left behind is the caller's.
void WriteFreshStore(const std::filesystem::path& file, const MapRecords& records);

// Checks, without running anything the file defines, that `store` is a map store this version
// may replace: a database of this version or older holding both tables. Throws MapStoreError.
void CheckReplaceableStore(const std::filesystem::path& store);

// Reads both tables in one snapshot, refusing anything beyond `limits`, a store of a later
// version, a missing table or column, and values of the wrong type or range. Every statement
// runs with the file's triggers and views switched off and a bound on its work, so no file
// can make it run for ever. Throws MapStoreError.
MapRecords ReadMapRecords(const std::filesystem::path& store, const MapReadLimits& limits = {});

// Whether a file is at `store`; an error reading the folder counts as no file.
bool StoreFileExists(const std::filesystem::path& store);

}  // namespace store
