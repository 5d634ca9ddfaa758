// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the profile-file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "data/Ini.h"

#ifndef TOLVANE_FUZZ_ENTRY
#define TOLVANE_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

// Looks up 25 pairs of section and key, some with empty names, in the same text and parses each
// value found as an integer, then parses the whole text as one.
extern "C" int TOLVANE_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const char* const kSections[] = {"Settings", "Road", "House1", "", "x"};
    static const char* const kKeys[] = {"Cost", "TexCount", "Texture1", "", "a"};
    for (const char* section : kSections) {
        for (const char* key : kKeys) {
            // A search consumes its stream, so each lookup starts on a fresh one.
            std::istringstream in(text);
            if (auto value = data::FindIniValue(in, section, key)) {
                (void)data::ParseProfileInt(*value);
            }
        }
    }
    (void)data::ParseProfileInt(text);
    return 0;
}
