// SPDX-License-Identifier: GPL-3.0-or-later
// What a map store file held when this game last read or wrote it, to notice another's change.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace store {

// A fingerprint of a store file's bytes: its size and a 64-bit FNV-1a hash of its content. Two
// files with equal fingerprints are taken to hold the same town; a touch or a copy that keeps
// every byte counts as no change, any rewrite of the content as one.
struct StoreContent {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;

    friend bool operator==(const StoreContent&, const StoreContent&) = default;
};

// What a save may replace. By default any store; with onlyIfUnchanged only one that still
// holds `seen`, what this game last loaded or saved (nothing: it never read the store, so a
// store with any content counts as changed).
struct SaveGuard {
    bool onlyIfUnchanged = false;
    std::optional<StoreContent> seen;
};

// The fingerprint of the file `store` names (a symbolic link followed); nothing when it is
// missing, no regular file (a FIFO or a device is not read) or cannot be read. Never throws.
std::optional<StoreContent> ReadStoreContent(const std::filesystem::path& store);

}  // namespace store
