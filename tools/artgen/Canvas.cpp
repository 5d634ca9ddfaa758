// SPDX-License-Identifier: GPL-3.0-or-later
// Sub-pixel filling and the two ways of resolving a canvas into an image.
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// Keeps a grid of ss_ by ss_ sub-pixels per pixel, each with its own colour and alpha, and
// averages them down to bytes at the end. The polygon, ellipse and line fills reduce to a bounding
// box plus an inside test handed to Paint, which blends each hit through Put. SetPixel and
// ClearPixel bypass that blending and write whole pixels. Later paint goes over earlier paint, so
// the order of drawing calls matters. The resolve methods are const, so one canvas can yield both
// a keyed and an alpha image.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

// Sub-pixels start at alpha 0, meaning unpainted. They are stored row by row across the full
// canvas width, not grouped by pixel.
Canvas::Canvas(int w, int h, int ss)
    : w_(w), h_(h), ss_(ss), subs_(static_cast<size_t>(w) * h * ss * ss) {}

// Does no bounds check, so callers must clip first, as Paint and PutSub do.
void Canvas::Put(int sx, int sy, Color c, float alpha, bool onlyCovered) {
    Sub& s = subs_[static_cast<size_t>(sy) * w_ * ss_ + sx];
    if (onlyCovered && s.a <= 0)
        return;
    // The first paint takes the colour unmixed, since blending with the default black would darken
    // it.
    if (s.a <= 0) {
        s.c = c;
        s.a = alpha;
        return;
    }
    s.c = Mix(s.c, c, alpha);
    // Coverage builds up without passing 1 for alphas from 0 to 1: 0.5 over 0.5 gives 0.75.
    s.a = s.a + (1 - s.a) * alpha;
}

void Canvas::Paint(float x0, float y0, float x1, float y1, const Inside& inside,
                   const Shader& shade, float alpha, bool onlyCovered) {
    // Rounds the box outwards and clips it to the canvas. With ss_ 4, x from 1.3 to 2.6 scans
    // sub-pixels 5 to 11; the inside test drops the extras.
    int sx0 = std::max(0, static_cast<int>(std::floor(x0 * ss_)));
    int sy0 = std::max(0, static_cast<int>(std::floor(y0 * ss_)));
    int sx1 = std::min(w_ * ss_ - 1, static_cast<int>(std::ceil(x1 * ss_)));
    int sy1 = std::min(h_ * ss_ - 1, static_cast<int>(std::ceil(y1 * ss_)));
    for (int sy = sy0; sy <= sy1; ++sy) {
        float y = (sy + 0.5f) / ss_;
        for (int sx = sx0; sx <= sx1; ++sx) {
            float x = (sx + 0.5f) / ss_;
            if (inside(x, y))
                Put(sx, sy, shade(x, y), alpha, onlyCovered);
        }
    }
}

// Even-odd rule: each edge crossed to the right of the point flips the result, so doubly
// overlapped areas of a self-crossing outline count as outside.
bool PointInPolygon(const std::vector<Vec2>& pts, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[j];
        // The strict comparison on both ends counts a shared vertex consistently and skips
        // horizontal edges, which would divide by zero below.
        if ((a.y > y) != (b.y > y)) {
            float xc = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < xc)
                in = !in;
        }
    }
    return in;
}

void Canvas::FillPolygon(const std::vector<Vec2>& pts, const Shader& shade, float alpha,
                         bool onlyCovered) {
    // Also guards the pts[0] reads below against an empty list.
    if (pts.size() < 3)
        return;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Paint(
        x0, y0, x1, y1, [&](float x, float y) { return PointInPolygon(pts, x, y); }, shade, alpha,
        onlyCovered);
}

void Canvas::FillPolygon(const std::vector<Vec2>& pts, Color c, float alpha, bool onlyCovered) {
    // The lambda converts to Shader, not Color, so this reaches the other overload instead of
    // recursing.
    FillPolygon(
        pts, [c](float, float) { return c; }, alpha, onlyCovered);
}

void Canvas::FillEllipse(Vec2 c, float rx, float ry, const Shader& shade, float alpha,
                         bool onlyCovered) {
    Paint(
        c.x - rx, c.y - ry, c.x + rx, c.y + ry,
        [&](float x, float y) {
            float dx = (x - c.x) / rx, dy = (y - c.y) / ry;
            return dx * dx + dy * dy <= 1.0f;
        },
        shade, alpha, onlyCovered);
}

void Canvas::FillEllipse(Vec2 c, float rx, float ry, Color col, float alpha, bool onlyCovered) {
    FillEllipse(
        c, rx, ry, [col](float, float) { return col; }, alpha, onlyCovered);
}

void Canvas::Line(Vec2 a, Vec2 b, float width, Color c, float alpha) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // A zero-length stroke has no direction; returning here avoids dividing by zero.
    if (len <= 0)
        return;
    // Half the width along the normal. From (0,0) to (4,0) with width 2 this is (0,1), giving
    // corners at y 1 and -1.
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    FillPolygon(
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c,
        alpha);
}

void Canvas::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    for (int j = 0; j < ss_; ++j)
        for (int i = 0; i < ss_; ++i) {
            Sub& s = subs_[static_cast<size_t>(y * ss_ + j) * w_ * ss_ + x * ss_ + i];
            s.c = c;
            s.a = 1;
        }
}

// Resets to alpha 0, so the next Put counts as a first paint and onlyCovered paint skips the
// pixel.
void Canvas::ClearPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    for (int j = 0; j < ss_; ++j)
        for (int i = 0; i < ss_; ++i)
            subs_[static_cast<size_t>(y * ss_ + j) * w_ * ss_ + x * ss_ + i] = Sub{};
}

bool Canvas::Covered(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return false;
    float a = 0;
    for (int j = 0; j < ss_; ++j)
        for (int i = 0; i < ss_; ++i)
            a += subs_[static_cast<size_t>(y * ss_ + j) * w_ * ss_ + x * ss_ + i].a;
    // Same threshold as ResolveKeyed, so both agree on which pixels are solid. With ss_ 4 the sum
    // must exceed 8; exactly half is not covered.
    return a > 0.5f * ss_ * ss_;
}

namespace {

std::uint8_t ToByte(float v) {
    // Clamps before narrowing, so 300 becomes 255 rather than wrapping.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Image Canvas::ResolveKeyed(Color key) const {
    Image img{w_, h_, 3, std::vector<std::uint8_t>(static_cast<size_t>(w_) * h_ * 3)};
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float a = 0;
            Color sum;
            for (int j = 0; j < ss_; ++j)
                for (int i = 0; i < ss_; ++i) {
                    const Sub& s = subs_[static_cast<size_t>(y * ss_ + j) * w_ * ss_ + x * ss_ + i];
                    a += s.a;
                    // Weighting by alpha keeps unpainted sub-pixels from darkening the average.
                    sum.r += s.c.r * s.a;
                    sum.g += s.c.g * s.a;
                    sum.b += s.c.b * s.a;
                }
            std::uint8_t* p = img.At(x, y);
            Color c = key;
            bool opaque = a > 0.5f * ss_ * ss_;
            if (opaque)
                c = Scale(sum, 1.0f / a);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            if (!opaque)
                continue;
            // An opaque pixel must never read as the key, nor as a near-key green.
            if (key.g > 200 && p[1] > 200 && p[0] < 60 && p[2] < 60)
                p[0] = 60;
            // Must follow the red adjustment, which can itself land on a key such as (60, 255, 0).
            // Flipping the lowest bit changes red by one and cannot overflow.
            if (p[0] == ToByte(key.r) && p[1] == ToByte(key.g) && p[2] == ToByte(key.b))
                p[0] = static_cast<std::uint8_t>(p[0] ^ 1);
        }
    return img;
}

Image Canvas::ResolveAlpha() const {
    Image img{w_, h_, 4, std::vector<std::uint8_t>(static_cast<size_t>(w_) * h_ * 4)};
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float a = 0;
            Color sum;
            for (int j = 0; j < ss_; ++j)
                for (int i = 0; i < ss_; ++i) {
                    const Sub& s = subs_[static_cast<size_t>(y * ss_ + j) * w_ * ss_ + x * ss_ + i];
                    a += s.a;
                    sum.r += s.c.r * s.a;
                    sum.g += s.c.g * s.a;
                    sum.b += s.c.b * s.a;
                }
            std::uint8_t* p = img.At(x, y);
            // Unpainted pixels keep the buffer's zeros, and the division by a is avoided.
            if (a > 0) {
                Color c = Scale(sum, 1.0f / a);
                p[0] = ToByte(c.r);
                p[1] = ToByte(c.g);
                p[2] = ToByte(c.b);
            }
            // Colour is not premultiplied: 4 of 16 sub-pixels solid at red 200 give red 200 with
            // alpha 64.
            p[3] = ToByte(255.0f * a / (ss_ * ss_));
        }
    return img;
}

}  // namespace art
