// Playlist order, safe creation and reading.
#include "audio/Playlist.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/FileDescriptor.h"

namespace audio {

namespace {

std::string Reason(const char* what, const std::filesystem::path& file, int err) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(err);
}

}  // namespace

std::size_t StartPosition(double random, std::size_t count) {
    if (count == 0 || !(random >= 0.0 && random < 1.0))
        return 0;
    const auto start = static_cast<std::size_t>(std::floor(random * static_cast<double>(count)));
    return start > count - 1 ? count - 1 : start;
}

std::vector<std::string> Rotated(const std::vector<std::string>& entries, std::size_t start) {
    std::vector<std::string> out;
    const std::size_t count = entries.size();
    out.reserve(count);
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
        text += e + "\r\n";
    const bool written = platform::WriteAll(fd.Get(), text.data(), text.size());
    const int err = errno;
    if (!written || fd.Close() != 0) {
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
        error = Reason("Cannot open", file, errno ? errno : ENOENT);
        return entries;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::filesystem::path entry(line);
        entries.push_back(entry.is_absolute() ? line : (file.parent_path() / entry).string());
    }
    return entries;
}

}  // namespace audio
