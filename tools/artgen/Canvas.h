// SPDX-License-Identifier: GPL-3.0-or-later
// A supersampled drawing surface: shapes are filled per sub-pixel, then resolved to pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct Color {
    float r = 0, g = 0, b = 0;
};

struct Vec2 {
    float x = 0, y = 0;
};

Color Mix(Color a, Color b, float t);
Color Scale(Color c, float k);
Color Rgb(int r, int g, int b);

// A resolved picture: 3 (RGB) or 4 (RGBA) bytes per pixel, rows top to bottom.
struct Image {
    int w = 0, h = 0, channels = 3;
    std::vector<std::uint8_t> px;
    std::uint8_t* At(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * channels]; }
    const std::uint8_t* At(int x, int y) const {
        return &px[(static_cast<size_t>(y) * w + x) * channels];
    }
};

// The colour every keyed sprite leaves where it is transparent.
inline constexpr Color kKey{0, 255, 0};

class Canvas {
public:
    using Shader = std::function<Color(float x, float y)>;
    using Inside = std::function<bool(float x, float y)>;

    Canvas(int w, int h, int ss = 4);

    int W() const { return w_; }
    int H() const { return h_; }
    int SS() const { return ss_; }

    // Paints every sub-pixel whose centre (in pixel units) passes `inside` with `shade` at `alpha`.
    void Paint(float x0, float y0, float x1, float y1, const Inside& inside, const Shader& shade,
               float alpha = 1.0f, bool onlyCovered = false);

    void FillPolygon(const std::vector<Vec2>& pts, const Shader& shade, float alpha = 1.0f,
                     bool onlyCovered = false);
    void FillPolygon(const std::vector<Vec2>& pts, Color c, float alpha = 1.0f,
                     bool onlyCovered = false);
    void FillEllipse(Vec2 c, float rx, float ry, const Shader& shade, float alpha = 1.0f,
                     bool onlyCovered = false);
    void FillEllipse(Vec2 c, float rx, float ry, Color col, float alpha = 1.0f,
                     bool onlyCovered = false);
    // A straight stroke of the given width with square ends.
    void Line(Vec2 a, Vec2 b, float width, Color c, float alpha = 1.0f);

    // Per-pixel access for pixel-exact work (every sub-pixel of the pixel is set).
    void SetPixel(int x, int y, Color c);
    void ClearPixel(int x, int y);
    bool Covered(int x, int y) const;  // more than half of the pixel is painted

    // Paints one sub-pixel (sub-pixel coordinates).
    void PutSub(int sx, int sy, Color c, float alpha = 1.0f, bool onlyCovered = false) {
        if (sx >= 0 && sy >= 0 && sx < w_ * ss_ && sy < h_ * ss_)
            Put(sx, sy, c, alpha, onlyCovered);
    }

    Image ResolveKeyed(Color key = kKey) const;  // hard edges against the key colour
    Image ResolveAlpha() const;                  // coverage becomes alpha

private:
    struct Sub {
        Color c;
        float a = 0;
    };
    void Put(int sx, int sy, Color c, float alpha, bool onlyCovered);
    int w_, h_, ss_;
    std::vector<Sub> subs_;
};

bool PointInPolygon(const std::vector<Vec2>& pts, float x, float y);

}  // namespace art
