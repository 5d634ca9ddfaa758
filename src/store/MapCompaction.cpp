// Compacts the map store by writing its map into a fresh file that replaces it.
#include "store/MapCompaction.h"

#include "store/MapReplace.h"
#include "store/MapStoreFile.h"

namespace store {

bool CompactMapFile(const std::filesystem::path& store) noexcept {
    try {
        ReplaceStore(store, ReadMapRecords(store));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace store
