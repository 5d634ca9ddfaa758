// Reading and writing the map store's records: a whole save in one transaction, a bounded load.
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
};

class MapStoreError : public std::runtime_error {
public:
    MapStoreError(StoreFailure failure, const std::string& what)
        : std::runtime_error(what), failure_(failure) {}
    StoreFailure failure() const { return failure_; }

private:
    StoreFailure failure_;
};

// Replaces both tables' records by `records` in one transaction: afterwards the store holds
// either the new map whole or, after any failure, the old one unchanged. Never creates the file.
// Throws MapStoreError.
void WriteMapRecords(const std::filesystem::path& store, const MapRecords& records);

// Reads both tables in one snapshot, refusing anything beyond `limits`, a missing table or
// column, and values of the wrong type or range. Throws MapStoreError.
MapRecords ReadMapRecords(const std::filesystem::path& store, const MapReadLimits& limits = {});

}  // namespace store
