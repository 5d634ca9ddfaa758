// Compaction of the map store: the stored map rewritten into a fresh, compact file.
#pragma once

#include <filesystem>

namespace store {

// Reads the stored map (as a load does) and writes it into a fresh store file of its own that
// then replaces the store, as every save does (ReplaceStore). A save needs no separate
// compaction any more; this is for a store written by other means. Best effort: any failure
// leaves the store as it was and no copy behind. Returns whether the copy took its place.
bool CompactMapFile(const std::filesystem::path& store) noexcept;

}  // namespace store
