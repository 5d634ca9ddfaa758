// SPDX-License-Identifier: GPL-3.0-or-later
// Playlist order, safe creation and reading.
#include "audio/Playlist.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace audio {

namespace {

// Chooses the playlist's order, writes it to a file and reads such a file back. StartPosition and
// Rotated settle the order, WritePlaylistFile turns each entry into a line with PlaylistLine, and
// ReadPlaylistFile undoes that with FileUrlPath, so the encoding and decoding must be changed
// together. File failures come back as text made by Reason, not as exceptions.
std::string Reason(const char* what, const std::filesystem::path& file, int err) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(err);
}

constexpr std::string_view kFileUrl = "file://";

// The slash stays plain to keep the path's shape. The percent sign is not plain, so one in a name
// becomes %25 and cannot be taken for an escape when read back.
bool PlainByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '.' || c == '_' || c == '-' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// An entry as one playlist line: the path itself, or, when it holds a byte that would break
// the line (a line break, any control character), a file URL with such bytes percent-encoded.
std::string PlaylistLine(const std::string& entry) {
    const bool plain = std::none_of(entry.begin(), entry.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127;
    });
    // Spaces and percent signs stay as they are here, since only lines that begin with the URL
    // prefix are decoded.
    if (plain)
        return entry;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line(kFileUrl);
    for (char c : entry) {
        const auto byte = static_cast<unsigned char>(c);
        if (PlainByte(byte)) {
            line += c;
        } else {
            line += '%';
            line += kHex[byte >> 4];
            line += kHex[byte & 15];
        }
    }
    return line;
}

// A "file://" line back into its path; a broken escape is kept as it stands.
std::string FileUrlPath(std::string_view url) {
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        // An escape needs two characters after the percent sign. A URL ending in "%4" fails this
        // test and keeps both characters, and low is looked up only once high is valid, so neither
        // index passes the end.
        const int high = i + 2 < url.size() && url[i] == '%' ? HexValue(url[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(url[i + 2]) : -1;
        if (url[i] == '%' && high >= 0 && low >= 0) {
            path += static_cast<char>(high * 16 + low);
            // With the loop's own step this passes all three characters of the escape.
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

}  // namespace

std::size_t StartPosition(double random, std::size_t count) {
    // Written as a negated range test so that NaN, which fails every comparison, also gives 0.
    if (count == 0 || !(random >= 0.0 && random < 1.0))
        return 0;
    const auto start = static_cast<std::size_t>(std::floor(random * static_cast<double>(count)));
    // An empty list has returned above, so count - 1 cannot wrap round.
    return start > count - 1 ? count - 1 : start;
}

std::vector<std::string> Rotated(const std::vector<std::string>& entries, std::size_t start) {
    std::vector<std::string> out;
    const std::size_t count = entries.size();
    out.reserve(count);
    // With 5 entries and start 3 the order is 3, 4, 0, 1, 2. An empty list never enters the loop,
    // so there is no division by zero.
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(entries[(start + i) % count]);
    return out;
}

std::vector<std::string> RotatedEntries(const std::vector<std::string>& names,
                                        const std::filesystem::path& musicDir, std::size_t start) {
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names)
        paths.push_back((musicDir / name).string());
    return Rotated(paths, start);
}

std::string WritePlaylistFile(const std::filesystem::path& file,
                              const std::vector<std::string>& entries) {
    // Removing the name first (a link is removed, not followed) lets O_EXCL refuse anything
    // that appears there in between.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        return Reason("Cannot replace", file, errno);
    platform::FileDescriptor fd(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0)
        return Reason("Cannot create", file, errno);
    std::string text;
    for (const std::string& e : entries)
        text += PlaylistLine(e) + "\r\n";
    const bool written = platform::WriteAll(fd.Get(), text.data(), text.size());
    // Kept at once, because later calls may change errno.
    const int err = errno;
    if (!written || fd.Close() != 0) {
        // Some file systems report a failed write only on closing, so that error counts too. The
        // reason is fixed before unlink can overwrite errno.
        const int why = written ? errno : err;
        ::unlink(file.c_str());
        return Reason("Cannot write", file, why);
    }
    return {};
}

std::vector<std::string> ReadPlaylistFile(const std::filesystem::path& file, std::string& error) {
    std::vector<std::string> entries;
    error.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // A stream need not set errno, so a zero is replaced by "no such file".
        error = Reason("Cannot open", file, errno ? errno : ENOENT);
        return entries;
    }
    std::string line;
    while (std::getline(in, line)) {
        // getline splits at the line feed and leaves the carriage return of a CR LF ending.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        // Tested before the path check: as a path such a line is relative and would be joined to
        // the playlist's folder.
        if (std::string_view(line).substr(0, kFileUrl.size()) == kFileUrl) {
            entries.push_back(FileUrlPath(std::string_view(line).substr(kFileUrl.size())));
            continue;
        }
        std::filesystem::path entry(line);
        entries.push_back(entry.is_absolute() ? line : (file.parent_path() / entry).string());
    }
    return entries;
}

}  // namespace audio
