// Texture-line scanning of the catalogue files.
#include "render/TextureScan.h"

#include <cctype>
#include <fstream>

namespace render {

bool TextureNameOfLine(std::string_view line, std::string& name) {
    constexpr std::string_view kPrefix = "texture";
    if (line.size() < kPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != kPrefix[i]) {
            return false;
        }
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
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = list.find(',', start);
        names.emplace_back(list.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return names;
}

}  // namespace render
