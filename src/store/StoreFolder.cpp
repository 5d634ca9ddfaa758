// SPDX-License-Identifier: GPL-3.0-or-later
// The noted problems of the store's folder and the messages that name the folder and the cause.
#include "store/StoreFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace store {

namespace {

struct Noted {
    std::mutex mutex;
    std::map<std::filesystem::path, int> errors;
};

Noted& Problems() {
    static Noted noted;
    return noted;
}

// The system's reason as a sentence: "Read-only file system" -> "(Read-only file system)".
std::string Reason(int error) {
    return std::string("(") + std::strerror(error) + ")";
}

}  // namespace

void NoteStoreFolderProblem(const std::filesystem::path& store, int error) {
    Noted& noted = Problems();
    std::lock_guard lock(noted.mutex);
    noted.errors[store] = error;
}

std::optional<std::string> StoreFolderProblem(const std::filesystem::path& store) {
    Noted& noted = Problems();
    std::lock_guard lock(noted.mutex);
    const auto found = noted.errors.find(store);
    if (found == noted.errors.end())
        return std::nullopt;
    // Lines end with CR LF like every message window text; the window wraps a long path.
    return "The folder for your map cannot be made:\r\n" + store.parent_path().string() + "\r\n" +
           Reason(found->second) + "\r\nThe game goes on, but the map cannot be saved or loaded.";
}

std::optional<std::string> UnwritableStoreFolder(const std::filesystem::path& store) {
    const std::filesystem::path folder = store.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) == 0)
        return std::nullopt;
    const int error = errno;
    return "The folder of your map cannot be written:\r\n" + folder.string() + "\r\n" +
           Reason(error) + "\r\nThe stored map is unchanged.";
}

}  // namespace store
