// SPDX-License-Identifier: GPL-3.0-or-later
// A line of text rendered once, to be drawn onto surfaces many times.
#pragma once

#include <memory>
#include <string_view>

#include "platform/Types.h"

namespace platform {

class Font;

// The anti-aliased glyphs of one text in one colour. Surface::DrawText with a picture gives the
// same pixels as Surface::DrawText with the font, text and colour it was made from, without
// rendering the glyphs again.
class TextPicture {
public:
    TextPicture();
    TextPicture(const Font& font, std::string_view utf8, Rgb c);
    ~TextPicture();
    TextPicture(TextPicture&&) noexcept;
    TextPicture& operator=(TextPicture&&) noexcept;
    TextPicture(const TextPicture&) = delete;
    TextPicture& operator=(const TextPicture&) = delete;

    bool Valid() const;  // false for empty text or a font that could not be opened
    // Where its glyphs' pixels lie when it is drawn at (0, 0); empty when there are none.
    Rect InkArea() const;

    struct Impl;
    Impl* GetImpl() const { return impl_.get(); }  // for the platform layer's own use

private:
    std::unique_ptr<Impl> impl_;
};

class Surface;

// Surface::DrawText with a picture, changing only the pixels inside clip: there they are the same
// as without it.
void DrawTextClipped(Surface& surface, const TextPicture& text, int x, int y, Rect clip);

}  // namespace platform
