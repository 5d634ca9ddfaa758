// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded, non-blocking reads of the settings file and replacements that keep its links.
#include "data/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/FileDescriptor.h"

namespace data {

namespace {

// Reads the settings file whole or not at all, and replaces it by renaming a finished new file
// over it. Both directions apply the same test of kind and size, and put the reason for a refusal
// into a note that the caller can show. Reading tests the opened descriptor, while replacing first
// follows symbolic links to the real file and tests that. A missing file is not a refusal: reading
// gives no text and no note, and replacing creates it.
std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

// Why a file of this kind and size is not one the game reads or replaces; empty when it is.
std::string Unusable(const std::filesystem::path& file, const struct stat& st) {
    if (!S_ISREG(st.st_mode))
        return file.string() + " is " + KindOf(st.st_mode) + ", not a settings file: ignored";
    // Exactly 65536 bytes still pass; 65537 do not.
    if (static_cast<std::size_t>(st.st_size) > kSettingsFileLimit)
        return file.string() + " is larger than " + std::to_string(kSettingsFileLimit / 1024) +
               " KiB, not a settings file: ignored";
    return {};
}

// The file that holds the settings: the end of a chain of symbolic links, or the name itself.
std::filesystem::path FinalTarget(const std::filesystem::path& file) {
    std::filesystem::path at = file;
    // The bound ends a loop of links. The path returned is then still a link, the stat in
    // ReplaceSettingsFile fails on it, and nothing is replaced.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec)))
            return at;
        std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec)
            return at;
        // A relative link counts from the folder that holds the link, not from the current folder.
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at;
}

}  // namespace

SettingsFileText ReadSettingsFile(const std::filesystem::path& file) {
    SettingsFileText result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    platform::FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // These two mean there is no such file, the normal state before the first save. A note
        // here would make SaveSetting refuse to create it.
        if (errno != ENOENT && errno != ENOTDIR)
            result.note = "cannot read " + file.string() + ": " + std::strerror(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        result.note = "cannot read " + file.string() + ": " + std::strerror(errno);
        return result;
    }
    // The test uses the open descriptor, so it describes the very file that is read below, even if
    // the name now leads elsewhere.
    result.note = Unusable(file, st);
    if (!result.note.empty())
        return result;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.note = "cannot read " + file.string() + ": " + std::strerror(errno);
            return result;
        }
        if (n == 0)
            break;
        // The file may have grown since fstat: the limit holds whatever happens.
        if (text.size() + static_cast<std::size_t>(n) > kSettingsFileLimit) {
            result.note = file.string() + " grew beyond the settings file's limit: ignored";
            return result;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // The text is set only after the end of the file was reached, so a failed read never passes
    // off part of the file as the whole.
    result.text = std::move(text);
    return result;
}

bool ReplaceSettingsFile(const std::filesystem::path& file, const std::string& text,
                         std::string& note) {
    const std::filesystem::path target = FinalTarget(file);
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        note = Unusable(target, st);
        if (!note.empty()) {
            note += "; the settings are not saved";
            return false;
        }
        // The bits are carried over by hand because mkostemp creates its file readable and
        // writable by the owner alone. A new settings file gets 0644 the same way.
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        note = "cannot save the settings to " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    // The new file goes in the target's own folder, since rename can't cross file systems.
    // mkostemp writes the chosen name into pattern, which the rename and the unlink below use.
    std::string pattern = target.string() + ".XXXXXX";
    platform::FileDescriptor out(::mkostemp(pattern.data(), O_CLOEXEC));
    if (out.Get() < 0) {
        note = "cannot save the settings beside " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    // The data is synced before the rename, so that the name does not come to lead to a file whose
    // contents have not reached the disk.
    const bool written = platform::WriteAll(out.Get(), text.data(), text.size()) &&
                         ::fchmod(out.Get(), mode) == 0 && ::fsync(out.Get()) == 0;
    const int saved = errno;
    // The steps run in this order and stop at the first failure, so the old file is replaced only
    // once the new one is written and closed. The message takes the saved errno when writing
    // failed, else the one that Close or rename has just set.
    if (!written || out.Close() != 0 || ::rename(pattern.c_str(), target.c_str()) != 0) {
        note = "cannot save the settings to " + target.string() + ": " +
               std::strerror(written ? errno : saved);
        ::unlink(pattern.c_str());
        return false;
    }
    return true;
}

}  // namespace data
