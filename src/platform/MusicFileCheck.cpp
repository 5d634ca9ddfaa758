// SPDX-License-Identifier: GPL-3.0-or-later
// Recognising the music formats the jukebox plays by their first bytes.
#include "platform/MusicFileCheck.h"

namespace platform {

std::string_view MusicKindOf(std::string_view b) {
    if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WAVE")
        return "WAV";
    if (b.size() >= 12 && b.substr(0, 4) == "FORM" &&
        (b.substr(8, 4) == "AIFF" || b.substr(8, 4) == "AIFC"))
        return "AIFF";
    if (b.substr(0, 4) == "OggS")
        return "Ogg";
    if (b.substr(0, 4) == "fLaC")
        return "FLAC";
    if (b.substr(0, 3) == "ID3")
        return "MP3";
    // An MPEG audio frame: eleven set sync bits, then a valid version and layer.
    if (b.size() >= 2) {
        const auto first = static_cast<unsigned char>(b[0]);
        const auto second = static_cast<unsigned char>(b[1]);
        const bool sync = first == 0xFF && (second & 0xE0) == 0xE0;
        const bool version = (second & 0x18) != 0x08;  // 01 is reserved
        const bool layer = (second & 0x06) != 0;       // 00 is reserved
        if (sync && version && layer)
            return "MP3";
    }
    return {};
}

}  // namespace platform
