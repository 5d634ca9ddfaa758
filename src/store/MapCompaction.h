// Compaction of the map store after a save: a compacted copy replaces the store atomically.
#pragma once

#include <filesystem>

namespace store {

// Writes a compacted copy "map.bck" beside the store and renames it over the store. Best effort:
// any failure is swallowed and leaves the store as the save left it. Returns whether the copy
// took the store's place (for tests; the game ignores it).
bool CompactMapFile(const std::filesystem::path& store) noexcept;

}  // namespace store
