// Putting a freshly written map store in the place of the old one in one atomic step.
#pragma once

#include <filesystem>

#include "store/MapRecords.h"

namespace store {

// Writes `records` into a new store file "map.bck" beside the store's real file (the target of
// a symbolic link, followed to the end), reads it back as a load would, gives it the old file's
// permissions and, where allowed, its owner, and renames it over the real file. A link named
// by `store` stays a link to the same place. The old file is replaced, not rewritten, so any
// other hard link to it keeps the previous map.
//
// Refuses, with the old file byte for byte unchanged and no "map.bck" left behind: a missing
// store, a write-protected one, one that is not a map store of this version or an older one,
// and any failure to write, check, sync or rename the copy. Throws MapStoreError.
void ReplaceStore(const std::filesystem::path& store, const MapRecords& records);

}  // namespace store
