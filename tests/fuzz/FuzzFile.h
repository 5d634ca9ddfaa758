// SPDX-License-Identifier: GPL-3.0-or-later
// A private scratch file that fuzz targets write each input into before a loader reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// Writes the input to NAME inside a folder made once per process with mkdtemp.
inline std::filesystem::path WriteScratchFile(const char* name, const std::uint8_t* data,
                                              std::size_t size) {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-fuzz-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return std::filesystem::path(pattern);
    }();
    std::filesystem::path file = dir / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
