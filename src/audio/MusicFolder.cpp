// SPDX-License-Identifier: GPL-3.0-or-later
// Lists the music folders.
#include "audio/MusicFolder.h"

#include <algorithm>
#include <system_error>

namespace audio {

namespace {

// Turns the music folders into one sorted list of paths. ListMusicPaths gathers each folder's
// names from ListMusicFiles, joins them to their folder and sorts the whole by name; both sort
// with NameLess. Read errors are not reported: the list just holds what could be read.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

bool NameLess(const std::string& a, const std::string& b) {
    const std::string fa = Folded(a), fb = Folded(b);
    // The exact bytes settle names that differ only in case: "A.ogg" comes before "a.ogg". The
    // order therefore does not depend on how the directory lists them, and two listings can be
    // compared.
    return fa != fb ? fa < fb : a < b;
}

}  // namespace

bool HasControlCharacter(const std::string& name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, bytes from 128 up are negative and would pass as below 32, marking
        // UTF-8 names as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127;
    });
}

std::vector<std::string> ListMusicFiles(const std::filesystem::path& folder, std::size_t* skipped) {
    if (skipped)
        *skipped = 0;
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code typeError;
        // Follows symbolic links, so a link to a regular file is listed.
        if (!it->is_regular_file(typeError))
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}

std::vector<std::string> ListMusicPaths(const std::vector<std::filesystem::path>& folders,
                                        std::size_t* skipped) {
    if (skipped)
        *skipped = 0;
    struct Entry {
        std::string name;
        std::string path;
    };
    std::vector<Entry> entries;
    for (const auto& folder : folders) {
        std::size_t left = 0;
        std::vector<std::string> names = ListMusicFiles(folder, &left);
        if (skipped)
            *skipped += left;
        for (std::string& name : names) {
            // Built before name is moved away on the next line.
            std::string path = (folder / name).string();
            entries.push_back({std::move(name), std::move(path)});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return NameLess(a.name, b.name); });
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (Entry& e : entries)
        paths.push_back(std::move(e.path));
    return paths;
}

}  // namespace audio
