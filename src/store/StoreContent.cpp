// SPDX-License-Identifier: GPL-3.0-or-later
// Fingerprinting a store file: its size and an FNV-1a hash of every byte, read in blocks.
#include "store/StoreContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/FileDescriptor.h"

namespace store {

std::optional<StoreContent> ReadStoreContent(const std::filesystem::path& store) {
    // Without waiting on a FIFO, and only a regular file: a device would never end.
    const platform::FileDescriptor file(
        ::open(store.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (file.Get() < 0 || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    StoreContent content{0, kOffset};
    std::array<unsigned char, 64 * 1024> block{};
    for (;;) {
        const ssize_t n = ::read(file.Get(), block.data(), block.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            return content;
        }
        for (ssize_t i = 0; i < n; ++i) {
            content.hash = (content.hash ^ block[static_cast<std::size_t>(i)]) * kPrime;
        }
        content.size += static_cast<std::uint64_t>(n);
    }
}

}  // namespace store
