// SPDX-License-Identifier: GPL-3.0-or-later
// An offscreen RGB pixel surface with the drawing operations the game needs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace platform {

class Font;
class TextPicture;

// Colour adjustment for StretchAdjusted, in 1/10000 units: a gamma of 10000 changes
// nothing; intensities below referenceBlack/10000 become black and above
// referenceWhite/10000 become white. Gammas are clamped to 2500..65000, referenceBlack to
// 0..4000, referenceWhite to 6000..10000.
struct ColorAdjustment {
    std::uint16_t redGamma = 10000;
    std::uint16_t greenGamma = 10000;
    std::uint16_t blueGamma = 10000;
    std::uint16_t referenceBlack = 0;
    std::uint16_t referenceWhite = 10000;
    friend bool operator==(const ColorAdjustment&, const ColorAdjustment&) = default;
};

// Applies an adjustment to one colour the way StretchAdjusted does (pure green stays pure
// green, nothing else becomes pure green).
Rgb AdjustColor(Rgb c, const ColorAdjustment& adj);

// Owns a 32-bit RGB surface. An empty surface (0 x 0) is not Valid and every drawing into it
// or copying from it does nothing. Moving is cheap; copying is explicit (Clone).
class Surface {
public:
    Surface();
    Surface(int width, int height);  // black content; invalid if either side is <= 0
    ~Surface();
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Surface Clone() const;

    int Width() const;
    int Height() const;
    bool Valid() const;

    // Re-allocates at w x h with black content; w or h <= 0 leaves an empty surface.
    // Returns Valid().
    bool Resize(int w, int h);

    void Fill(Rect r, Rgb c);  // clipped to the surface
    void Clear(Rgb c);         // the whole surface

    // Plain copy of src's rectangle to (dx, dy); clipped on both sides.
    void Copy(const Surface& src, Rect srcRect, int dx, int dy);
    // The whole of src to (dx, dy).
    void Copy(const Surface& src, int dx, int dy);
    // Copy where src pixels of colour key are left out (the target keeps its pixels).
    void CopyTransparent(const Surface& src, Rect srcRect, int dx, int dy, Rgb key);
    // Nearest-neighbour stretch of srcRect onto dstRect.
    void Stretch(const Surface& src, Rect srcRect, Rect dstRect);
    // Filtered stretch of srcRect onto dstRect with a colour adjustment. Pure green pixels
    // (the sprites' transparent colour) stay pure green and are never averaged into others.
    void StretchAdjusted(const Surface& src, Rect srcRect, Rect dstRect,
                         const ColorAdjustment& adj);

    // A one-pixel line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
    void Line(int x1, int y1, int x2, int y2, Rgb c);
    // A one-pixel outline along the inside of r.
    void RectOutline(Rect r, Rgb c);

    // Draws UTF-8 text with its top-left corner at (x, y) on a transparent background
    // (anti-aliased, blended into what is already there). Newlines are not interpreted.
    void DrawText(const Font& font, int x, int y, std::string_view utf8, Rgb c);
    // The same with text rendered beforehand: the same pixels, without rendering the glyphs.
    void DrawText(const TextPicture& text, int x, int y);

    std::optional<Rgb> GetPixel(int x, int y) const;  // nullopt outside the surface
    void SetPixel(int x, int y, Rgb c);               // ignored outside

    bool SavePng(const std::string& path) const;
    // Decodes a PNG (or BMP) image into an RGB surface; alpha is discarded.
    static std::optional<Surface> FromPng(std::span<const std::uint8_t> bytes);
    // Decodes an image with alpha; pixels with alpha below 128 become key.
    static std::optional<Surface> FromPngKeyed(std::span<const std::uint8_t> bytes, Rgb key);
    static std::optional<Surface> LoadFile(const std::string& path);

    struct Impl;
    Impl* GetImpl() const { return impl_.get(); }  // for the platform layer's own use

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
