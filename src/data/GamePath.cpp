// SPDX-License-Identifier: GPL-3.0-or-later
// Case-insensitive resolution of the game's backslash paths.
#include "data/GamePath.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Strings.h"

namespace data {

namespace {

// Turns a game path into a real one by splitting it at either kind of slash and matching one part
// after another against the folders on disk. Each part is looked up inside the folder built from
// the parts resolved before it, so the order matters. A part without a match is kept as written.
std::vector<std::string> SplitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (const char c : path) {
        if (c == '\\' || c == '/') {
            // Leading, trailing and doubled separators give no empty parts: "\data\\objects.ini"
            // becomes "data" and "objects.ini".
            if (!current.empty()) {
                parts.push_back(std::move(current));
            }
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // part.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        parts.push_back(std::move(current));
    }
    return parts;
}

// The directory entry of `dir` named `name` in any letter case.
std::optional<std::string> FindEntry(const std::filesystem::path& dir, const std::string& name) {
    std::error_code ec;
    // The exact spelling wins without listing the folder.
    if (std::filesystem::exists(dir / name, ec)) {
        return name;
    }
    std::optional<std::string> best;
    // Name order keeps the choice the same whatever order the folder lists its entries in.
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (platform::EqualsIgnoreCase(entry, name) && (!best || entry < *best)) {
            best = entry;
        }
    }
    return best;
}

}  // namespace

std::filesystem::path ResolveGamePath(const std::filesystem::path& gameDir,
                                      std::string_view relativePath) {
    std::vector<std::string> resolved;
    for (const std::string& part : SplitComponents(relativePath)) {
        if (part == ".") {
            continue;
        }
        if (part == "..") {
            // At the top there is nothing to remove, so "..\data" resolves like "data".
            if (!resolved.empty()) {
                resolved.pop_back();
            }
            continue;
        }
        std::filesystem::path dir = gameDir;
        for (const auto& r : resolved) {
            dir /= r;
        }
        std::error_code ec;
        std::optional<std::string> entry;
        // Below a missing folder no lookup is possible, and the remaining parts stay as written.
        if (std::filesystem::is_directory(dir, ec)) {
            entry = FindEntry(dir, part);
        }
        resolved.push_back(entry.value_or(part));
    }
    std::filesystem::path result = gameDir;
    for (const auto& r : resolved) {
        result /= r;
    }
    return result;
}

}  // namespace data
