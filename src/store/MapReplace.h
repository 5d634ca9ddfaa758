// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a freshly written map store in the place of the old one in one atomic step.
#pragma once

#include <filesystem>

#include "store/MapRecords.h"
#include "store/StoreContent.h"

namespace store {

// Writes `records` into a new store file of its own unique name ("map.bck-" and six characters,
// see SaveCopy) beside the store's real file (the target of a symbolic link, followed to the
// end), reads it back as a load would, gives it the old file's permissions and, where allowed,
// its owner, and renames it over the real file. All of it happens under the folder's save lock
// (FolderLock), so any number of games saving into one folder follow one another, and a save
// succeeds only when its own checked file is the store afterwards. Files that crashed saves left
// (no lock held on them) are removed first; nothing another game is writing is touched. A link
// named by `store` stays a link to the same place. The old file is replaced, not rewritten, so any
// other hard link to it keeps the previous map.
//
// Refuses, with the old file byte for byte unchanged and no file of its own left behind: a
// missing store, a write-protected one, one that is not a map store of this version or an older
// one (an empty file, which holds no map, may be replaced), another game's save that does not
// end within seconds, and any failure to write, check, sync or rename the copy. Throws
// MapStoreError. With guard.onlyIfUnchanged a store whose content is no longer guard.seen is
// refused as Changed (an empty file, which holds no town, never is); the comparison happens under
// the lock, so no save slips in after it. Returns the fingerprint of the new store (nothing if it
// could not be read back for it).
std::optional<StoreContent> ReplaceStore(const std::filesystem::path& store,
                                         const MapRecords& records, const SaveGuard& guard = {});

}  // namespace store
