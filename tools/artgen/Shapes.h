// SPDX-License-Identifier: GPL-3.0-or-later
// Isometric building blocks drawn in tile coordinates: boxes, roofs, shadows, trees.
#pragma once

#include <cstdint>
#include <functional>

#include "Canvas.h"
#include "Iso.h"

namespace art {

// Colour of a wall point: s runs along the wall (u or v), h is the height in pixels.
using WallShader = std::function<Color(float s, float h)>;
// Colour of a horizontal point in tile coordinates.
using TopShader = std::function<Color(float u, float v)>;

WallShader Plain(Color c, std::uint32_t seed = 0, float grain = 0.06f);
TopShader PlainTop(Color c, std::uint32_t seed = 0, float grain = 0.06f);

struct Windows {
    float s0 = 0, s1 = 1;      // wall span that holds windows
    float h0 = 4, floorH = 8;  // first sill height and floor height (pixels)
    int floors = 1;
    float cols = 3;      // windows per wall span
    float width = 0.5f;  // window share of a column
    float height = 4;    // window height in pixels
    Color glass = Rgb(120, 170, 210);
    Color frame = Rgb(235, 235, 225);
    std::uint32_t seed = 5;  // decides which windows are lit or curtained
};
// A wall with a grid of windows over `wall`.
WallShader WithWindows(WallShader wall, Windows w);
// Horizontal bands (e.g. floor slabs) over a wall.
WallShader WithBands(WallShader wall, float first, float every, float thick, Color band);

class Shapes {
public:
    Shapes(Canvas& c, Iso iso) : c_(c), iso_(iso) {}
    Canvas& canvas() { return c_; }
    const Iso& iso() const { return iso_; }

    // A box; only the faces seen from the viewer (top, +v face, +u face) are drawn.
    void Box(float u0, float u1, float v0, float v1, float h0, float h1, const WallShader& left,
             const WallShader& right, const TopShader& top);
    void Box(float u0, float u1, float v0, float v1, float h0, float h1, Color c,
             std::uint32_t seed = 0);
    // A pitched roof over [u0,u1]x[v0,v1] from eave height he to ridge height hr.
    // alongU: the ridge runs along u; otherwise along v. `gable` colours the visible gable end.
    void GableRoof(float u0, float u1, float v0, float v1, float he, float hr, bool alongU,
                   Color roof, const WallShader& gable, float overhang = 0.04f);
    void HipRoof(float u0, float u1, float v0, float v1, float he, float hr, Color roof,
                 float overhang = 0.03f);
    // Darkens the ground where a box of the given height casts its shadow.
    void Shadow(float u0, float u1, float v0, float v1, float h, float strength = 0.72f);
    // A leafy tree standing on (u, v) with canopy radius r pixels and trunk height t pixels.
    void Tree(float u, float v, float r, float t, std::uint32_t seed,
              Color leaf = Rgb(70, 130, 50));
    void Conifer(float u, float v, float r, float height, std::uint32_t seed);
    void Bush(float u, float v, float r, std::uint32_t seed, Color leaf = Rgb(76, 128, 52));
    // A thin vertical post.
    void Post(float u, float v, float h0, float h1, float width, Color c);
    // A straight ground-level segment (paths, strings, rails) at height h.
    void Segment(float u0, float v0, float u1, float v1, float h, float width, Color c);
    // Paints a ground region given in tile coordinates (pixel-exact on the tile outline).
    void Ground(const std::function<bool(float u, float v)>& inside, const TopShader& shade);

private:
    Canvas& c_;
    Iso iso_;
};

}  // namespace art
