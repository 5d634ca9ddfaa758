// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own folder for an installed game, made on first use.
#include "store/UserFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/FileDescriptor.h"
#include "store/MapSchema.h"
#include "store/MapStore.h"
#include "store/StoreFolder.h"

namespace store {

namespace {

std::string Reason(const std::string& what, const std::filesystem::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

bool CopyBytes(int from, int to) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!platform::WriteAll(to, buffer, static_cast<std::size_t>(n)))
            return false;
    }
}

// Puts a copy of shipped at target unless something is there already. The copy is written
// under a temporary name and linked into place, which fails rather than replaces: a store
// the player has (or a second game starting at the same moment made) always stays, and no
// half-written store can ever appear under the store's name.
std::string CopyStoreOnce(const std::filesystem::path& shipped,
                          const std::filesystem::path& target, int& folderError) {
    std::error_code ec;
    if (std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found)
        return {};
    platform::FileDescriptor in(::open(shipped.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0)
        return Reason("Cannot read the shipped map store", shipped, errno);
    std::string pattern = (target.parent_path() / ".map.mdb-XXXXXX").string();
    platform::FileDescriptor out(::mkstemp(pattern.data()));
    if (out.Get() < 0) {
        folderError = errno;
        return Reason("Cannot write into", target.parent_path(), errno);
    }
    const std::filesystem::path temporary = pattern;
    std::string error;
    if (!CopyBytes(in.Get(), out.Get()) || ::fsync(out.Get()) != 0 || out.Close() != 0) {
        folderError = errno;  // a full disk at the first start
        error = Reason("Cannot copy the map store to", temporary, errno);
    } else if (::link(temporary.c_str(), target.c_str()) != 0 && errno != EEXIST) {
        folderError = errno;
        error = Reason("Cannot create", target, errno);
    }
    ::unlink(temporary.c_str());
    return error;
}

}  // namespace

std::filesystem::path DefaultDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return std::filesystem::path(pw->pw_dir) / ".local" / "share";
    return {};
}

GameFolders GameBesideExecutable(const std::filesystem::path& gameDir) {
    GameFolders f;
    f.gameDir = gameDir;
    f.mapStore = MapStorePath(gameDir);
    f.musicFolders = {gameDir / "music"};
    return f;
}

GameFolders InstalledGame(const std::filesystem::path& gameDir,
                          const std::filesystem::path& dataHome) {
    GameFolders f;
    f.gameDir = gameDir;
    const std::filesystem::path shippedMusic = gameDir / "music";
    if (dataHome.empty()) {
        // Nowhere to keep the player's files. The shipped store must never be written, so the
        // store named is one that does not exist: SAVE and LOAD report it missing.
        f.error = "No home folder is known: the map cannot be saved";
        f.mapStore = std::filesystem::path("/nonexistent") / kUserFolderName /
                     std::string(kMapStoreFileName);
        f.musicFolders = {shippedMusic};
        return f;
    }
    const std::filesystem::path own = dataHome / kUserFolderName;
    f.mapStore = own / std::string(kMapStoreFileName);
    f.musicFolders = {own / "music", shippedMusic};
    std::error_code ec;
    std::filesystem::create_directories(own / "music", ec);
    if (ec) {
        f.error = "Cannot create " + (own / "music").string() + ": " + ec.message();
        NoteStoreFolderProblem(f.mapStore, ec.value());
        return f;
    }
    int folderError = 0;
    f.error = CopyStoreOnce(MapStorePath(gameDir), f.mapStore, folderError);
    if (folderError != 0) {
        NoteStoreFolderProblem(f.mapStore, folderError);
    }
    return f;
}

std::filesystem::path InstalledGameDir(const std::filesystem::path& exeDir,
                                       const std::filesystem::path& relativeShareDir) {
    if (relativeShareDir.empty())
        return {};
    std::error_code ec;
    const std::filesystem::path dir = (exeDir / relativeShareDir).lexically_normal();
    return std::filesystem::is_directory(dir, ec) ? dir : std::filesystem::path();
}

std::filesystem::path InstalledGameDir(const std::filesystem::path& exeDir,
                                       std::span<const InstallLayout> layouts) {
    const std::string folder = exeDir.filename().string();
    for (const bool sameFolder : {true, false}) {
        for (const InstallLayout& layout : layouts) {
            if ((layout.executableFolder == folder) != sameFolder) {
                continue;
            }
            std::filesystem::path dir = InstalledGameDir(exeDir, layout.relativeShareDir);
            if (!dir.empty()) {
                return dir;
            }
        }
    }
    return {};
}

}  // namespace store
