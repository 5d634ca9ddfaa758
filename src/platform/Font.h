// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts: the embedded DejaVu faces at a size in points (96 dpi), with cached glyph renderers.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

enum class FontFace { Sans, Mono };

// Maps a classic font name to an embedded face: "Courier New" (and other fixed-pitch names)
// to Mono, everything else ("MS Sans Serif", "Verdana", ...) to Sans.
FontFace FaceForName(std::string_view name);

// Pixel height of a point size at 96 dpi (8.25 pt gives 11 px).
int PointsToPixels(float points);

class Font {
public:
    Font(FontFace face, float pointSize, bool bold = false, bool italic = false,
         bool underline = false);
    // The system's default dialog font: Sans 8.25 pt bold.
    static Font Default();

    FontFace Face() const { return face_; }
    float PointSize() const { return pointSize_; }
    bool Bold() const { return bold_; }
    bool Italic() const { return italic_; }
    bool Underline() const { return underline_; }

    int TextWidth(std::string_view utf8) const;  // pixels
    int TextHeight() const;                      // the height of one line of text, pixels
    int LineHeight() const;                      // distance between baselines, pixels
    bool Valid() const;

    struct Impl;
    Impl* GetImpl() const { return impl_.get(); }  // for the platform layer's own use

private:
    FontFace face_;
    float pointSize_;
    bool bold_, italic_, underline_;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
