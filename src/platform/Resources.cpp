// SPDX-License-Identifier: GPL-3.0-or-later
// Look-up of the embedded resource files and their decoding into surfaces, texts and cursors.
#include "platform/Resources.h"

#include <sstream>

#include "platform/EmbeddedFiles.h"
#include "platform/Strings.h"

namespace platform {

// Turns a bare resource name into bytes, a picture, a text or a cursor. Each loader adds its
// folder and extension, looks the path up here and passes nullopt on when no entry matches. The
// look-up walks the table in order up to the entry with a null name, so the first match wins, and
// the span points at the table's own bytes.
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name) {
    for (const EmbeddedFile* f = kEmbeddedFiles; f->name; ++f)
        if (EqualsIgnoreCase(f->name, name))
            return std::span<const std::uint8_t>(f->data, f->size);
    return std::nullopt;
}

std::optional<Surface> LoadBitmapResource(std::string_view name) {
    auto bytes = FindResource("bitmaps/" + std::string(name) + ".png");
    if (!bytes)
        return std::nullopt;
    return Surface::FromPng(*bytes);
}

std::optional<std::string> LoadTextResource(std::string_view name) {
    auto bytes = FindResource("strings/" + std::string(name) + ".txt");
    if (!bytes)
        return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Strips any mix of trailing breaks: "a\r\n\n" gives "a", and a text of breaks alone gives an
    // empty string, not nullopt.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::optional<Surface> LoadIconResource(std::string_view name) {
    auto bytes = FindResource("icons/" + std::string(name) + ".png");
    if (!bytes)
        return std::nullopt;
    return Surface::FromPngKeyed(*bytes, kIconKey);
}

std::optional<Cursor> LoadCursorResource(std::string_view name) {
    auto bytes = FindResource("cursors/" + std::string(name) + ".png");
    if (!bytes)
        return std::nullopt;
    auto image = Surface::FromPngKeyed(*bytes, kIconKey);
    if (!image)
        return std::nullopt;
    int hx = 0, hy = 0;
    if (auto spots = FindResource("cursors/hotspots.txt")) {
        std::istringstream in(std::string(spots->begin(), spots->end()));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string n;
            int x = 0, y = 0;
            // Listed names carry no folder or extension. A line without a name and two integers is
            // skipped, leaving hx and hy untouched.
            if (fields >> n >> x >> y && EqualsIgnoreCase(n, name)) {
                hx = x;
                hy = y;
                break;
            }
        }
    }
    // The key must be the one the image was decoded with above.
    return Cursor(*image, hx, hy, kIconKey);
}

}  // namespace platform
