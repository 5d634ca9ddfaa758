// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder: the running game's lock, and its door for a second start's call.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/FileDescriptor.h"

namespace store {

// The hidden file in the data folder whose lock marks the game that plays there.
inline constexpr const char* kRunningLockName = ".tolvane.lock";

// The lock a running game holds on its data folder: an exclusive flock on the folder's lock
// file, kept for the whole run. The kernel releases it when the process ends in any way (a
// crash, SIGKILL), so a game that died never blocks the next start. The file stays (removing
// a locked file would let two games lock two different files).
class RunningGameLock {
public:
    enum class Outcome {
        Claimed,         // this game is the one that plays in the folder
        AlreadyRunning,  // another game holds the lock
        Unavailable,     // no lock file can be made there (a read-only folder): play on
    };

    explicit RunningGameLock(const std::filesystem::path& dataFolder);
    RunningGameLock(const RunningGameLock&) = delete;
    RunningGameLock& operator=(const RunningGameLock&) = delete;

    Outcome Result() const { return outcome_; }
    // Why the lock is Unavailable (empty otherwise).
    const std::string& Detail() const { return detail_; }

private:
    platform::FileDescriptor file_{-1};
    Outcome outcome_ = Outcome::Unavailable;
    std::string detail_;
};

// The running game's door: an abstract UNIX socket named from the user and the data folder's
// device and inode (no file, so nothing is left behind and no shared folder is involved). A
// connection from a process of the same user is a call to come to the front: onCall runs on a
// thread of its own. Calls from other users are ignored. Without a door (the name is taken,
// the folder cannot be read) the game simply cannot be called.
class FrontDoor {
public:
    FrontDoor(const std::filesystem::path& dataFolder, std::function<void()> onCall);
    ~FrontDoor();
    FrontDoor(const FrontDoor&) = delete;
    FrontDoor& operator=(const FrontDoor&) = delete;

    bool Open() const { return listening_.Get() >= 0; }

private:
    void Serve();

    std::function<void()> onCall_;
    platform::FileDescriptor listening_{-1};
    platform::FileDescriptor stopRead_{-1};
    platform::FileDescriptor stopWrite_{-1};
    std::thread server_;
};

// Calls the game running on dataFolder to the front; false when no game of this user answered.
bool CallRunningGame(const std::filesystem::path& dataFolder);

}  // namespace store
