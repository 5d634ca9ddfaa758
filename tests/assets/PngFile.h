// A minimal PNG reader for the asset tests: 8-bit RGB or RGBA, not interlaced.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assets_test {

struct PngImage {
    int w = 0, h = 0, channels = 0;  // 3 for RGB, 4 for RGBA
    std::vector<std::uint8_t> px;    // rows top to bottom, no padding

    const std::uint8_t* At(int x, int y) const {
        return &px[(static_cast<size_t>(y) * w + x) * channels];
    }
};

// Reads the file; nothing when it is missing or not a PNG of the supported kinds.
std::optional<PngImage> ReadPng(const std::string& path);

}  // namespace assets_test
