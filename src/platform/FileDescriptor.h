// SPDX-License-Identifier: GPL-3.0-or-later
// An open POSIX file descriptor that is closed when it goes out of scope, and writing all of a
// buffer to one.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace platform {

// Writes all size bytes, going on after an interruption or a partial write; false when a write
// fails or makes no progress.
inline bool WriteAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Gives the descriptor up without closing it (another owner takes it over).
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Takes fd in place of the one held, which is closed.
    void Reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes it now, for callers that must know whether the close (the last write) worked.
    int Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

}  // namespace platform
