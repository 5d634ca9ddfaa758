// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder's running-game lock (flock) and the front door (an abstract UNIX socket).
#include "store/RunningGame.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace store {

namespace {

// The socket's address: a leading NUL puts it in the abstract namespace. Named from the folder's
// identity, so two names of one folder (a link, a relative path) meet at one door.
std::optional<std::pair<sockaddr_un, socklen_t>> DoorAddress(const std::filesystem::path& folder) {
    struct stat st {};
    // stat follows links, which gives a link and its target the same device and inode. A folder
    // that cannot be examined has no address, so there is neither a door nor a call.
    if (::stat(folder.c_str(), &st) != 0) {
        return std::nullopt;
    }
    const std::string name = "net.quenmar.tolvane/front/" + std::to_string(::getuid()) + "/" +
                             std::to_string(st.st_dev) + "/" + std::to_string(st.st_ino);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The extra byte is the leading NUL. With Linux's 108-byte sun_path, a name may have at most
    // 107 characters.
    if (name.size() + 1 > sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    // In the abstract namespace each byte within the length is part of the name, so only the used
    // bytes are counted. A name of 40 characters gives 2 + 1 + 40 = 43; passing the full structure
    // size would name a different socket.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return std::make_pair(address, length);
}

// Whether the other end of a connected socket is a process of this user.
bool SameUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

}  // namespace

RunningGameLock::RunningGameLock(const std::filesystem::path& dataFolder)
    : file_(::open((dataFolder / kRunningLockName).c_str(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600)) {
    // Returning here leaves outcome_ at its initial Unavailable, as does the last return below.
    if (file_.Get() < 0) {
        detail_ =
            "cannot open " + (dataFolder / kRunningLockName).string() + ": " + std::strerror(errno);
        return;
    }
    for (;;) {
        // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to the open
        // file, so file_ has to stay open as long as the claim should last.
        if (::flock(file_.Get(), LOCK_EX | LOCK_NB) == 0) {
            outcome_ = Outcome::Claimed;
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            outcome_ = Outcome::AlreadyRunning;
            return;
        }
        detail_ =
            "cannot lock " + (dataFolder / kRunningLockName).string() + ": " + std::strerror(errno);
        return;
    }
}

FrontDoor::FrontDoor(const std::filesystem::path& dataFolder, std::function<void()> onCall)
    : onCall_(std::move(onCall)) {
    const auto address = DoorAddress(dataFolder);
    if (!address) {
        return;
    }
    platform::FileDescriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    int stop[2];
    // The pipe is made last, so a failure in any step leaves no pipe ends to close. listening_ is
    // then still unset and Open() gives false.
    if (listening.Get() < 0 ||
        ::bind(listening.Get(), reinterpret_cast<const sockaddr*>(&address->first),
               address->second) != 0 ||
        ::listen(listening.Get(), 4) != 0 || ::pipe2(stop, O_CLOEXEC) != 0) {
        return;
    }
    stopRead_.Reset(stop[0]);
    stopWrite_.Reset(stop[1]);
    listening_.Reset(listening.Release());
    // Started last, because Serve uses the three descriptors and onCall_ from the new thread.
    server_ = std::thread([this] { Serve(); });
}

FrontDoor::~FrontDoor() {
    // There is no thread to stop when the constructor returned early.
    if (server_.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const bool written = platform::WriteAll(stopWrite_.Get(), &stop, 1);
        // Waits for an onCall still in progress, so the callback must not destroy this object or
        // wait for the thread that does.
        server_.join();
    }
}

void FrontDoor::Serve() {
    for (;;) {
        pollfd waits[2] = {{listening_.Get(), POLLIN, 0}, {stopRead_.Get(), POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Stopping is checked before accepting, so a pending call does not delay the end.
        if (waits[1].revents != 0) {
            return;
        }
        // The connection itself is the message: nothing is read from it, and it closes at the end
        // of each round.
        const platform::FileDescriptor caller(
            ::accept4(listening_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (caller.Get() >= 0 && SameUser(caller.Get())) {
            onCall_();
        }
    }
}

bool CallRunningGame(const std::filesystem::path& dataFolder) {
    const auto address = DoorAddress(dataFolder);
    if (!address) {
        return false;
    }
    const platform::FileDescriptor door(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // connect succeeds once the listener's queue takes the connection, so true does not mean that
    // onCall has already run.
    return door.Get() >= 0 &&
           ::connect(door.Get(), reinterpret_cast<const sockaddr*>(&address->first),
                     address->second) == 0 &&
           SameUser(door.Get());
}

}  // namespace store
