// Compacts the map store by writing its map into a fresh file that replaces it.
#include "data/MapCompaction.h"

#include "data/MapReplace.h"
#include "data/MapStoreFile.h"

namespace data {

bool CompactMapFile(const std::filesystem::path& store) noexcept {
    try {
        ReplaceStore(store, ReadMapRecords(store));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace data
