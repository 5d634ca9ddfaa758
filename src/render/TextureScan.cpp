// SPDX-License-Identifier: GPL-3.0-or-later
// Texture-line scanning of the catalogue files.
#include "render/TextureScan.h"

#include <fstream>

#include "platform/Strings.h"

namespace render {

bool TextureNameOfLine(std::string_view line, std::string& name) {
    constexpr std::string_view kPrefix = "texture";
    if (!platform::EqualsIgnoreCase(line.substr(0, kPrefix.size()), kPrefix)) {
        return false;
    }
    // A line without "=" is no key line at all, whatever it starts with.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    name = line.substr(eq + 1);
    return true;
}

std::vector<std::string> ScanTextureLines(std::istream& in) {
    std::vector<std::string> names;
    std::string line, name;
    while (std::getline(in, line)) {
        // The line ending is not part of the line, whichever system wrote the file.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (TextureNameOfLine(line, name)) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> ScanTextureFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    return ScanTextureLines(in);
}

std::vector<std::string> SplitBaseSprites(std::string_view list) {
    const std::vector<std::string_view> names = platform::SplitCommas(list);
    return {names.begin(), names.end()};
}

}  // namespace render
