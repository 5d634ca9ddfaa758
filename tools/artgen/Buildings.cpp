// SPDX-License-Identifier: GPL-3.0-or-later
// Building designs. Phases: "A" pictures are sites and foundations, "B" pictures the building
// going up (frames, scaffolds, a crane), "C" pictures the finished building; BLD_20A..22A are
// parks, finished at once.
#include "Buildings.h"

#include <cmath>
#include <functional>

#include "Lots.h"
#include "Noise.h"
#include "Shapes.h"

namespace art {

namespace {

// Draws every building and park picture from code and returns them as named images. One function
// per picture paints a lot, then the structure, then its details through a Shapes object. There is
// no depth sorting here: what is drawn later covers what was drawn earlier, so the order of calls
// inside a function matters. Wall looks are functions of position along the wall and height, and
// helpers wrap one in another to add doors, windows or a lobby. MakeBuildings holds the table of
// designs and runs each on a canvas of its own.
const Color kCream = Rgb(236, 222, 190);
const Color kRoofRed = Rgb(176, 72, 52);
const Color kDoor = Rgb(120, 74, 46);

// Darkens the lowest 0.45 of each board, boards being 2 units high. At h = 4.2 the remainder is
// 0.2 and the colour is darkened; at h = 5.3 it is 1.3 and stays plain.
Color Siding(float, float h, Color c) {
    float f = h - std::floor(h / 2.0f) * 2.0f;
    return f < 0.45f ? Scale(c, 0.86f) : c;
}

// A door on the left (+v) face of a wall between s0 and s1.
WallShader WithDoor(WallShader wall, float s0, float s1, float h1, Color door = kDoor) {
    // Answers for the door's area itself and passes every other point to the wrapped wall. The
    // outermost wrapper wins, so a door must be added after the windows it should cover.
    return [=](float s, float h) {
        if (s > s0 && s < s1 && h < h1) {
            // The pale frame runs along both sides and the top, not along the ground.
            if (s - s0 < 0.012f || s1 - s < 0.012f || h1 - h < 0.6f)
                return Rgb(240, 236, 226);
            return door;
        }
        return wall(s, h);
    };
}

// --- Houses -----------------------------------------------------------------------------

void Cottage(Shapes& s) {
    GrassLot(s);
    Path(s, 0.47f, 0.7f, 0.47f, 1.0f, 0.1f);
    s.Shadow(0.26f, 0.74f, 0.28f, 0.72f, 16);
    s.Tree(0.85f, 0.2f, 4.2f, 3, 507);
    Windows w{0.05f, 0.95f, 3.0f, 8, 1, 2, 0.42f, 4.2f};
    // The door spans 0.42 to 0.52, which centres it on the garden path at 0.47.
    WallShader left = WithDoor(WithWindows(Plain(kCream, 501), w), 0.42f, 0.52f, 6.5f);
    Windows w2 = w;
    w2.seed = 9;
    w2.cols = 1.6f;
    s.Box(0.26f, 0.74f, 0.28f, 0.72f, 0, 9, left, WithWindows(Plain(kCream, 502), w2),
          PlainTop(kCream));
    // Drawn before the roof, which then covers its lower part. It ends at 21, 4 units above the
    // ridge at 17.
    s.Box(0.6f, 0.66f, 0.34f, 0.4f, 9, 21, Rgb(150, 90, 70), 503);  // chimney
    s.GableRoof(0.26f, 0.74f, 0.28f, 0.72f, 9, 17, true, kRoofRed, Plain(kCream, 504));
    s.Bush(0.18f, 0.86f, 2.6f, 505);
    s.Bush(0.8f, 0.84f, 2.2f, 506, Rgb(90, 136, 56));
}

// Uses the footprint, wall height and ridge height of Cottage, so the house does not jump when the
// pictures change from one phase to the next. Change those numbers in both places.
void CottageFrame(Shapes& s) {
    DirtLot(s, 0.14f);
    Foundation(s, 0.26f, 0.74f, 0.28f, 0.72f, 1.2f, false);
    const Color wood = Rgb(212, 170, 110);
    const float h = 9, hr = 17;
    // Studs along the back walls first, then the front walls.
    for (float u = 0.26f; u <= 0.745f; u += 0.08f)
        s.Post(u, 0.28f, 1.2f, h, 0.8f, Scale(wood, 0.8f));
    // The limit lies a little past the last stud at 0.72, so rounding in the repeated additions
    // cannot drop it.
    for (float v = 0.28f; v <= 0.725f; v += 0.088f)
        s.Post(0.26f, v, 1.2f, h, 0.8f, Scale(wood, 0.8f));
    s.Segment(0.26f, 0.28f, 0.74f, 0.28f, h, 0.9f, wood);
    s.Segment(0.26f, 0.28f, 0.26f, 0.72f, h, 0.9f, wood);
    // Rafters.
    for (float u = 0.26f; u <= 0.745f; u += 0.08f) {
        // Each rafter pair meets on the ridge at v = 0.5; the front half is a little brighter.
        s.canvas().Line(s.iso().P(u, 0.28f, h), s.iso().P(u, 0.5f, hr), 0.8f, wood);
        s.canvas().Line(s.iso().P(u, 0.5f, hr), s.iso().P(u, 0.72f, h), 0.8f, Scale(wood, 1.08f));
    }
    s.Segment(0.26f, 0.5f, 0.74f, 0.5f, hr, 1.0f, wood);
    // The front studs come after the rafters so that they stand in front of them.
    for (float u = 0.26f; u <= 0.745f; u += 0.08f)
        s.Post(u, 0.72f, 1.2f, h, 0.8f, wood);
    for (float v = 0.28f; v <= 0.725f; v += 0.088f)
        s.Post(0.74f, v, 1.2f, h, 0.8f, Scale(wood, 0.7f));
    s.Segment(0.26f, 0.72f, 0.74f, 0.72f, h, 0.9f, wood);
    s.Segment(0.74f, 0.28f, 0.74f, 0.72f, h, 0.9f, Scale(wood, 0.75f));
    Planks(s, 0.22f, 0.82f, 0.3f);
    Bricks(s, 0.8f, 0.62f);
}

// Marks out the same footprint as the frame and the finished cottage.
void CottageSite(Shapes& s) {
    DirtLot(s, 0.14f);
    Foundation(s, 0.26f, 0.74f, 0.28f, 0.72f, 1.2f, false);
    Stakes(s, 0.2f, 0.8f, 0.22f, 0.78f);
    Planks(s, 0.3f, 0.82f, 0.26f);
}

void Bungalow(Shapes& s) {
    GrassLot(s);
    Path(s, 0.36f, 0.7f, 0.36f, 1.0f, 0.1f, Rgb(190, 186, 176));
    // Driveway to the garage.
    Path(s, 0.8f, 0.59f, 1.0f, 0.59f, 0.18f, Rgb(150, 148, 142));
    s.Tree(0.12f, 0.16f, 4.4f, 4, 513, Rgb(84, 128, 46));
    s.Shadow(0.22f, 0.62f, 0.26f, 0.72f, 18);
    s.Shadow(0.62f, 0.8f, 0.46f, 0.72f, 8);
    const Color blue = Rgb(156, 182, 200);
    // Captures the colour so that Siding fits the two-argument form wall shaders have.
    WallShader sid = [blue](float u, float h) { return Siding(u, h, blue); };
    Windows w{0.05f, 0.95f, 3.0f, 8, 1, 2, 0.5f, 4.2f};
    w.frame = Rgb(250, 250, 250);
    s.Box(0.22f, 0.62f, 0.26f, 0.72f, 0, 9,
          WithDoor(WithWindows(sid, w), 0.3f, 0.41f, 6.5f, Rgb(170, 60, 50)), WithWindows(sid, w),
          PlainTop(blue));
    s.GableRoof(0.22f, 0.62f, 0.26f, 0.72f, 9, 19, false, Rgb(88, 92, 112), sid);
    // Garage with a flat roof and its door facing +u.
    WallShader garageFront = [](float v, float h) {
        // The garage door is centred on v = 0.59, the line of the driveway.
        if (v > 0.5f && v < 0.68f && h < 5.5f) {
            // A darker joint every 1.5 units makes the panels of the door.
            float f = h - std::floor(h / 1.5f) * 1.5f;
            return f < 0.3f ? Rgb(190, 190, 186) : Rgb(226, 226, 222);
        }
        return Rgb(214, 212, 204);
    };
    // The garage shares the house's wall at u = 0.62 and is drawn after the house because it lies
    // nearer the viewer.
    s.Box(0.62f, 0.8f, 0.46f, 0.72f, 0, 7, Plain(Rgb(214, 212, 204), 511), garageFront,
          PlainTop(Rgb(120, 118, 112), 512));
    s.Bush(0.16f, 0.84f, 2.4f, 514);
    // Picket fence along the front-left edge.
    for (float u = 0.08f; u < 0.3f; u += 0.04f)
        s.Post(u, 0.93f, 0, 2.5f, 0.7f, Rgb(246, 246, 240));
    s.Segment(0.08f, 0.93f, 0.3f, 0.93f, 1.8f, 0.5f, Rgb(246, 246, 240));
    // The second stretch starts at 0.44 while the first ends near 0.3, which leaves the path at
    // 0.36 open.
    for (float u = 0.44f; u < 0.7f; u += 0.04f)
        s.Post(u, 0.93f, 0, 2.5f, 0.7f, Rgb(246, 246, 240));
    s.Segment(0.44f, 0.93f, 0.7f, 0.93f, 1.8f, 0.5f, Rgb(246, 246, 240));
}

void BungalowFrame(Shapes& s) {
    DirtLot(s, 0.12f);
    Foundation(s, 0.22f, 0.82f, 0.26f, 0.72f, 1.2f, false);
    Bricks(s, 0.86f, 0.2f);
    const Color brick = Rgb(186, 96, 68);
    WallShader wall = WithBands(Plain(brick, 521), 1.2f, 1.4f, 0.35f, Rgb(200, 190, 176));
    // Half-built block walls: the back two, then the front two with a gap for the door.
    s.Box(0.22f, 0.82f, 0.26f, 0.3f, 1.2f, 8, wall, wall, PlainTop(brick));
    s.Box(0.22f, 0.26f, 0.3f, 0.72f, 1.2f, 8, wall, wall, PlainTop(brick));
    // The front walls stop at 5.5 and 6.5, lower than the 8 of the back ones, so the back walls
    // stay visible over them.
    s.Box(0.26f, 0.82f, 0.68f, 0.72f, 1.2f, 5.5f, wall, wall, PlainTop(brick));
    s.Box(0.78f, 0.82f, 0.3f, 0.68f, 1.2f, 6.5f, wall, wall, PlainTop(brick));
    Scaffold(s, 0.22f, 0.82f, 0.26f, 0.72f, 9, 4.5f);
    Bricks(s, 0.1f, 0.8f);
}

void BungalowSite(Shapes& s) {
    DirtLot(s, 0.12f);
    // Trenches for the footings.
    s.Ground(
        [](float u, float v) {
            // A point is trench when it lies inside the plan and within 0.05 of one of its edges.
            // At u = 0.24, v = 0.5 it is dug; at the centre of the plan it is not.
            bool inU = u > 0.22f && u<0.82f, inV = v> 0.26f && v < 0.72f;
            bool edgeU = u < 0.27f || u > 0.77f, edgeV = v < 0.31f || v > 0.67f;
            return inU && inV && (edgeU || edgeV);
        },
        PlainTop(Rgb(84, 62, 44), 531));
    Stakes(s, 0.2f, 0.84f, 0.24f, 0.74f);
    // A small cement mixer.
    s.Box(0.84f, 0.92f, 0.76f, 0.84f, 0, 1.5f, Rgb(80, 80, 84), 532);
    // The drum floats at height 3.6 over its base. From here on the position is in pixels, which
    // is what the ellipse and its shader work in.
    Vec2 m = s.iso().P(0.88f, 0.8f, 3.6f);
    s.canvas().FillEllipse(m, 2.6f, 2.2f, [m](float x, float y) {
        return Scale(Rgb(230, 140, 40), 1.15f - 0.25f * ((x - m.x) + (y - m.y)) / 2.4f);
    });
}

void Villa(Shapes& s) {
    GrassLot(s);
    // Pool in the front garden.
    s.Ground([](float u, float v) { return u > 0.2f && u < 0.56f && v > 0.78f && v < 0.94f; },
             [](float u, float v) {
                 // A rim 0.03 wide on every side is paving; the rest is water.
                 if (u < 0.23f || u > 0.53f || v < 0.81f || v > 0.91f)
                     return Rgb(232, 230, 222);
                 float n = ValueNoise(u * 30, v * 60, 541);
                 // Squaring the noise keeps most of the water near the deeper blue and leaves few
                 // bright spots.
                 return Mix(Rgb(70, 170, 214), Rgb(150, 220, 240), n * n);
             });
    Path(s, 0.66f, 0.7f, 0.66f, 1.0f, 0.09f);
    s.Shadow(0.2f, 0.8f, 0.2f, 0.7f, 30);
    s.Tree(0.1f, 0.45f, 4.6f, 6, 544);
    s.Tree(0.86f, 0.16f, 5.0f, 6, 545, Rgb(80, 136, 56));
    const Color white = Rgb(242, 238, 228);
    Windows w{0.06f, 0.94f, 3.0f, 10, 2, 3, 0.5f, 5};
    w.frame = Rgb(110, 80, 60);
    WallShader left = WithDoor(WithWindows(Plain(white, 542), w), 0.58f, 0.7f, 7.5f);
    left = WithBands(left, 11.5f, 100, 0.7f, Rgb(200, 196, 186));
    WallShader right =
        WithBands(WithWindows(Plain(white, 543), w), 11.5f, 100, 0.7f, Rgb(200, 196, 186));
    s.Box(0.2f, 0.8f, 0.2f, 0.7f, 0, 21, left, right, PlainTop(white));
    s.HipRoof(0.2f, 0.8f, 0.2f, 0.7f, 21, 31, Rgb(150, 84, 60));
    s.Bush(0.86f, 0.86f, 2.6f, 546);
}

void VillaFrame(Shapes& s) {
    DirtLot(s, 0.1f);
    // Two floors of 10.5 make 21, the wall height of the finished villa.
    Skeleton(s, 0.2f, 0.8f, 0.2f, 0.7f, 2, 10.5f, 0);
    // A roof truss on the top slab.
    const Color wood = Rgb(212, 170, 110);
    // The limit of 0.81 leaves room for rounding so that the last truss, at u = 0.8, is drawn.
    for (float u = 0.2f; u <= 0.81f; u += 0.1f) {
        s.canvas().Line(s.iso().P(u, 0.2f, 22.6f), s.iso().P(u, 0.45f, 30), 0.8f, wood);
        s.canvas().Line(s.iso().P(u, 0.45f, 30), s.iso().P(u, 0.7f, 22.6f), 0.8f, wood);
    }
    s.Segment(0.2f, 0.45f, 0.8f, 0.45f, 30, 0.9f, wood);
    Planks(s, 0.3f, 0.82f, 0.3f);
    Bricks(s, 0.84f, 0.74f);
}

void Townhouse(Shapes& s) {
    GrassLot(s);
    Path(s, 0.5f, 0.75f, 0.5f, 1.0f, 0.12f, Rgb(196, 190, 176));
    s.Shadow(0.2f, 0.8f, 0.25f, 0.75f, 40);
    const Color brick = Rgb(172, 86, 62);
    // Returns a brick shader for a given seed, so that each wall gets its own pattern of brick
    // tones from one rule.
    auto brickWall = [brick](std::uint32_t seed) {
        return WallShader([brick, seed](float s, float h) {
            int row = static_cast<int>(std::floor(h / 1.3f));
            // Shifts odd courses by half a brick. At s = 0.2 the even course at h = 0.5 gives
            // brick 3, while the odd one at h = 1.5 gives 3.6 + 0.5, which is brick 4.
            float off = (row % 2) * 0.5f;
            int b = static_cast<int>(std::floor(s * 18 + off));
            Color c = Scale(brick, 0.9f + 0.18f * Hash01(b, row, seed));
            // Mortar fills the lowest 0.28 of each 1.3-unit course. Upright joints are not drawn;
            // neighbouring bricks differ only in brightness.
            if (h - row * 1.3f < 0.28f)
                c = Rgb(196, 180, 166);
            return c;
        });
    };
    Windows w{0.05f, 0.95f, 3.5f, 9, 3, 3, 0.46f, 5};
    w.frame = Rgb(246, 244, 236);
    WallShader left = WithDoor(WithWindows(brickWall(551), w), 0.44f, 0.56f, 7, Rgb(40, 70, 110));
    left = WithBands(left, 0, 100, 2.0f, Rgb(120, 110, 100));
    WallShader right = WithBands(WithWindows(brickWall(552), w), 0, 100, 2.0f, Rgb(120, 110, 100));
    s.Box(0.2f, 0.8f, 0.25f, 0.75f, 0, 31, left, right, PlainTop(brick));
    // Comes before the roof, which hides all but the part that clears it; the ridge is at 42 and
    // the chimney top at 44.
    s.Box(0.64f, 0.7f, 0.32f, 0.38f, 31, 44, brick, 553);
    s.GableRoof(0.2f, 0.8f, 0.25f, 0.75f, 31, 42, true, Rgb(80, 84, 96), brickWall(554));
    s.Bush(0.3f, 0.86f, 2.4f, 555);
    s.Bush(0.7f, 0.86f, 2.4f, 556);
    s.Tree(0.88f, 0.3f, 4.0f, 5, 557);
}

void TownhouseFrame(Shapes& s) {
    DirtLot(s, 0.1f);
    Bricks(s, 0.06f, 0.5f);
    const Color brick = Rgb(172, 86, 62);
    Skeleton(s, 0.2f, 0.8f, 0.25f, 0.75f, 3, 10, 0);
    // Brick infill on the lower floor.
    WallShader wall = WithBands(Plain(brick, 561), 0, 1.3f, 0.3f, Rgb(196, 180, 166));
    // Two thin panels on the faces towards the viewer, drawn after the skeleton so that they close
    // its lowest floor.
    s.Box(0.2f, 0.8f, 0.73f, 0.75f, 1.6f, 10, wall, wall, PlainTop(brick));
    s.Box(0.78f, 0.8f, 0.25f, 0.73f, 1.6f, 10, wall, wall, PlainTop(brick));
    Scaffold(s, 0.2f, 0.8f, 0.25f, 0.75f, 30, 5);
}

void TownhouseSite(Shapes& s) {
    DirtLot(s, 0.08f);
    Stakes(s, 0.2f, 0.8f, 0.25f, 0.75f);
    // A "sold" board on two posts.
    s.Post(0.12f, 0.8f, 0, 6, 0.8f, Rgb(120, 90, 60));
    s.Post(0.12f, 0.92f, 0, 6, 0.8f, Rgb(120, 90, 60));
    // The board covers heights 5 to 10 while the posts end at 6, so it hides their tops. The red
    // stripe follows because it must lie on the board.
    s.canvas().FillPolygon({s.iso().P(0.11f, 0.78f, 10), s.iso().P(0.11f, 0.94f, 10),
                            s.iso().P(0.11f, 0.94f, 5), s.iso().P(0.11f, 0.78f, 5)},
                           Rgb(230, 226, 210));
    s.canvas().FillPolygon({s.iso().P(0.11f, 0.8f, 8.6f), s.iso().P(0.11f, 0.92f, 8.6f),
                            s.iso().P(0.11f, 0.92f, 7), s.iso().P(0.11f, 0.8f, 7)},
                           Rgb(200, 50, 40));
}

// --- Offices ----------------------------------------------------------------------------

WallShader Ribbon(Color wall, Color glass, float floorH, float base, int floors,
                  std::uint32_t seed) {
    // Splits the height into floors above base: the lower 30 percent of each floor is solid wall
    // and the rest is glass. Below base the wall is slightly darker, and above the last floor it
    // is plain.
    return [=](float s, float h) {
        float hh = h - base;
        if (hh < 0)
            return Scale(wall, 0.9f);
        // With floors of 8 and a base of 4, h = 25 lies 21 above the base, in floor 2 and 5 units
        // up in it. That is above the 2.4 of solid wall, so it is glass.
        int f = static_cast<int>(std::floor(hh / floorH));
        if (f >= floors)
            return wall;
        float fh = hh - f * floorH;
        if (fh < floorH * 0.3f)
            return Scale(wall, 0.97f + 0.06f * Hash01(f, 0, seed));
        float t = (fh - floorH * 0.3f) / (floorH * 0.7f);
        // 14 panes per unit of s; the first 14 percent of each is the upright between panes.
        int pane = static_cast<int>(std::floor(s * 14));
        float fs = s * 14 - pane;
        if (fs < 0.14f)
            return Scale(wall, 0.85f);
        // Depends only on pane, floor and seed, so the whole pane shares one value and is either
        // lit or not.
        float pick = Hash01(pane, f, seed);
        Color g = Mix(Scale(glass, 0.72f), Mix(glass, Rgb(230, 240, 250), 0.45f), t);
        if (pick < 0.1f)
            g = Mix(Rgb(250, 226, 150), Rgb(255, 244, 200), t);
        // A slanting highlight: its centre moves from 0.8 of the pane's width at the foot of the
        // glass to 0.1 at the top.
        if (std::fabs(fs - (1 - t) * 0.7f - 0.1f) < 0.08f)
            g = Mix(g, Rgb(255, 255, 255), 0.35f);
        return g;
    };
}

void RoofUnits(Shapes& s, float u, float v, float h) {
    s.Box(u, u + 0.12f, v, v + 0.1f, h, h + 3, Rgb(170, 172, 176), 601);
    s.Box(u + 0.18f, u + 0.26f, v + 0.02f, v + 0.1f, h, h + 2, Rgb(150, 152, 156), 602);
}

void FlatRoof(Shapes& s, float u0, float u1, float v0, float v1, float h, Color parapet) {
    // The box is only 0.01 high, so in effect it adds just a top surface: a pale rim 0.035 wide
    // around grey roofing.
    s.Box(u0, u1, v0, v1, h, h + 0.01f, Plain(parapet), Plain(parapet), [=](float u, float v) {
        float m = 0.035f;
        if (u < u0 + m || u > u1 - m || v < v0 + m || v > v1 - m)
            return Scale(parapet, 1.05f);
        return Rgb(110, 112, 116);
    });
}

void CornerOffice(Shapes& s) {
    PavedLot(s);
    s.Shadow(0.16f, 0.84f, 0.16f, 0.84f, 60, 0.7f);
    const Color stone = Rgb(216, 206, 186), glass = Rgb(96, 150, 196);
    WallShader left = Ribbon(stone, glass, 8, 4, 6, 611);
    // Wraps the office wall and replaces only the entrance, below height 4; the ribbon's base of 4
    // keeps windows out of that zone.
    WallShader lobby = [left](float s, float h) {
        if (h < 4 && s > 0.4f && s < 0.62f)
            return Rgb(60, 80, 100);
        return left(s, h);
    };
    s.Box(0.16f, 0.84f, 0.16f, 0.84f, 0, 53, lobby, Ribbon(stone, glass, 8, 4, 6, 612),
          PlainTop(stone));
    FlatRoof(s, 0.16f, 0.84f, 0.16f, 0.84f, 53, stone);
    RoofUnits(s, 0.3f, 0.3f, 53);
    // Entrance canopy.
    s.Box(0.38f, 0.64f, 0.84f, 0.92f, 5, 6, Rgb(180, 60, 50), 613);
    // A flag at the right corner and shrubs at the left one, reaching the picture's sides.
    s.Post(0.93f, 0.5f, 0, 22, 0.7f, Rgb(220, 220, 220));
    // The tip is set 6 pixels to the right of the pole's projected point, so it is a screen offset
    // and does not follow the lot's axes.
    s.canvas().FillPolygon({s.iso().P(0.93f, 0.5f, 22),
                            s.iso().P(0.93f, 0.5f, 17.5f),
                            {s.iso().P(0.93f, 0.5f, 19).x + 6, s.iso().P(0.93f, 0.5f, 19).y}},
                           Rgb(40, 90, 190));
    s.Bush(0.04f, 0.96f, 2.4f, 614);
    s.Bush(0.94f, 0.94f, 2.2f, 615);
}

void CornerOfficeFrame(Shapes& s) {
    DirtLot(s, 0.06f);
    // Six floors of 8.4 reach 50.4, a little below the finished height of 53.
    Skeleton(s, 0.16f, 0.84f, 0.16f, 0.84f, 6, 8.4f, 0);
    // Glass already in on the two lowest floors.
    const Color stone = Rgb(216, 206, 186), glass = Rgb(96, 150, 196);
    // Two glazed floors above a base of 0.5 reach 17.3, so a box 17 high is filled by them. It is
    // painted after the skeleton in order to hide it.
    s.Box(0.16f, 0.84f, 0.16f, 0.84f, 0, 17, Ribbon(stone, glass, 8.4f, 0.5f, 2, 621),
          Ribbon(stone, glass, 8.4f, 0.5f, 2, 622), PlainTop(Rgb(184, 182, 176)));
    Scaffold(s, 0.16f, 0.84f, 0.16f, 0.84f, 52, 8.4f);
}

void Excavation(Shapes& s) {
    DirtLot(s, 0.06f);
    s.Ground([](float u, float v) { return u > 0.2f && u < 0.8f && v > 0.2f && v < 0.8f; },
             [](float u, float v) {
                 // The pit's back walls are in light, its floor in shadow.
                 if (u < 0.27f)
                     return Rgb(150, 116, 80);
                 // At the back corner both tests hold, and the one for u wins because it comes
                 // first.
                 if (v < 0.27f)
                     return Rgb(128, 98, 68);
                 float n = Hash01(static_cast<int>(u * 50), static_cast<int>(v * 50), 631);
                 return Scale(Rgb(96, 72, 50), 0.9f + 0.2f * n);
             });
    // Spoil heap.
    Vec2 h = s.iso().P(0.16f, 0.84f, 0);
    s.canvas().FillEllipse({h.x, h.y - 1.5f}, 5.5f, 3.6f, [h](float x, float y) {
        return Scale(Rgb(150, 116, 80), 1.1f - 0.2f * ((x - h.x) / 5.5f + (y - h.y) / 3.6f));
    });
    // A small digger: tracks, cab, arm reaching into the pit.
    const Color yellow = Rgb(240, 186, 40);
    // The digger is stacked from the ground up, tracks to 2, body to 7 and cab to 9, so each part
    // covers the top of the one below.
    s.Box(0.7f, 0.9f, 0.66f, 0.78f, 0, 2, Rgb(60, 60, 62), 632);
    s.Box(0.72f, 0.86f, 0.66f, 0.76f, 2, 7, yellow, 633);
    s.Box(0.72f, 0.78f, 0.66f, 0.7f, 7, 9, Rgb(90, 130, 170), 634);
    s.canvas().Line(s.iso().P(0.74f, 0.7f, 7), s.iso().P(0.56f, 0.62f, 11), 1.3f,
                    Scale(yellow, 0.9f));
    // Starts at the very point where the first arm section ends, at height 11, so the joint stays
    // closed. Move both together.
    s.canvas().Line(s.iso().P(0.56f, 0.62f, 11), s.iso().P(0.5f, 0.58f, 2), 1.1f,
                    Scale(yellow, 0.8f));
    s.Box(0.46f, 0.52f, 0.55f, 0.6f, 0.5f, 2.5f, Rgb(80, 80, 80), 635);
}

void OfficeBlock(Shapes& s) {
    PavedLot(s, Rgb(186, 180, 170));
    s.Shadow(0.18f, 0.82f, 0.18f, 0.82f, 55, 0.7f);
    const Color brick = Rgb(150, 82, 64), stone = Rgb(226, 218, 200);
    Windows w{0.05f, 0.95f, 5, 9, 5, 4, 0.52f, 6};
    w.frame = stone;
    w.glass = Rgb(110, 150, 180);
    WallShader left = WithBands(WithWindows(Plain(brick, 641), w), 3.2f, 9, 1.0f, stone);
    WallShader right = WithBands(WithWindows(Plain(brick, 642), w), 3.2f, 9, 1.0f, stone);
    // Being the outermost wrapper, it hides brick, bands and windows below height 4 behind stone
    // and a dark doorway.
    WallShader base = [left, stone](float s, float h) {
        if (h < 4) {
            if (s > 0.42f && s < 0.58f)
                return Rgb(50, 60, 70);
            return stone;
        }
        return left(s, h);
    };
    // The parts go up in order: walls to 50, cornice to 52, then the roof surface and what stands
    // on it. Changing the wall height means moving everything after it.
    s.Box(0.18f, 0.82f, 0.18f, 0.82f, 0, 50, base, right, PlainTop(brick));
    s.Box(0.18f, 0.82f, 0.18f, 0.82f, 50, 52, stone, 643);  // cornice
    FlatRoof(s, 0.2f, 0.8f, 0.2f, 0.8f, 52, stone);
    s.Box(0.5f, 0.64f, 0.3f, 0.44f, 52, 58, Rgb(196, 190, 178), 644);  // stair house
    RoofUnits(s, 0.26f, 0.56f, 52);
    s.Tree(0.08f, 0.92f, 3.6f, 4, 645);
    s.Tree(0.92f, 0.9f, 3.6f, 4, 646);
}

void OfficeBlockFrame(Shapes& s) {
    DirtLot(s, 0.06f);
    Bricks(s, 0.04f, 0.5f);
    // Five floors of 9.4 make 47, the height also given to the scaffold.
    Skeleton(s, 0.18f, 0.82f, 0.18f, 0.82f, 5, 9.4f, 0);
    // Brick cladding going up on the two lowest floors.
    const Color brick = Rgb(150, 82, 64);
    // Covers 19 units, just over the two lowest floors of 9.4 each.
    s.Box(0.18f, 0.82f, 0.18f, 0.82f, 0, 19, Plain(brick, 651), Plain(brick, 652),
          PlainTop(Rgb(184, 182, 176)));
    // Scaffold with green safety netting over the upper floors.
    Scaffold(s, 0.18f, 0.82f, 0.18f, 0.82f, 47, 9.4f);
    const Color net = Rgb(70, 150, 90);
    // The net hangs at v = 0.87, outside the wall at 0.82, so it has to be painted after the
    // scaffold and the building.
    s.canvas().FillPolygon(
        {s.iso().P(0.13f, 0.87f, 28), s.iso().P(0.87f, 0.87f, 28), s.iso().P(0.87f, 0.87f, 51),
         s.iso().P(0.13f, 0.87f, 51)},
        [net](float x, float y) {
            // Works on half-pixel cells; every third diagonal is darker, which gives the mesh.
            int gx = static_cast<int>(x * 2), gy = static_cast<int>(y * 2);
            return ((gx + gy) % 3 == 0) ? Scale(net, 0.8f) : net;
        },
        0.55f);
    s.canvas().FillPolygon({s.iso().P(0.87f, 0.13f, 28), s.iso().P(0.87f, 0.87f, 28),
                            s.iso().P(0.87f, 0.87f, 51), s.iso().P(0.87f, 0.13f, 51)},
                           Scale(net, 0.7f), 0.55f);
}

void FoundationSite(Shapes& s) {
    DirtLot(s, 0.06f);
    Foundation(s, 0.18f, 0.82f, 0.18f, 0.82f, 1.5f, true);
    Planks(s, 0.06f, 0.84f, 0.34f);
    Bricks(s, 0.84f, 0.1f);
}

// Like Ribbon, but glass fills the floor except for a line at its foot and an upright at the start
// of each pane. Floors are counted from h = 0.
WallShader CurtainWall(Color glass, Color mullion, float floorH, std::uint32_t seed) {
    return [=](float s, float h) {
        // With floors of 6.5, h = 14 is floor 2 and 1 unit up in it, just above the 0.9 line and
        // therefore glass.
        int f = static_cast<int>(std::floor(h / floorH));
        float fh = h - f * floorH;
        int pane = static_cast<int>(std::floor(s * 12));
        float fs = s * 12 - pane;
        if (fh < 0.9f || fs < 0.12f)
            return mullion;
        float t = fh / floorH;
        Color g = Mix(Scale(glass, 0.75f), Mix(glass, Rgb(220, 236, 250), 0.5f), t);
        // Sky reflection sweeping across the facade.
        float sweep = std::sin(s * 5 + h * 0.05f) * 0.5f + 0.5f;
        // The sine is brought into 0 to 1 and then adds at most a quarter of the sky colour, so
        // the glass tone still leads.
        g = Mix(g, Rgb(200, 226, 246), sweep * 0.25f);
        // Tested after the reflection, so lit panes replace the whole glass colour and carry no
        // sky tint.
        if (Hash01(pane, f, seed) < 0.08f)
            g = Mix(Rgb(250, 226, 150), Rgb(255, 244, 200), t);
        return g;
    };
}

void TradeTower(Shapes& s) {
    PavedLot(s, Rgb(200, 196, 188));
    s.Shadow(0.2f, 0.8f, 0.2f, 0.8f, 70, 0.68f);
    const Color glass = Rgb(70, 130, 186), mull = Rgb(226, 230, 236);
    // Base, shaft, crown and mast follow from the ground up at heights 5, 66, 69, 72 and 79; each
    // part begins where the last one ends.
    s.Box(0.2f, 0.8f, 0.2f, 0.8f, 0, 5, Plain(Rgb(70, 74, 80), 701), Plain(Rgb(70, 74, 80), 702),
          PlainTop(mull));
    s.Box(0.2f, 0.8f, 0.2f, 0.8f, 5, 66, CurtainWall(glass, mull, 6.5f, 703),
          CurtainWall(glass, mull, 6.5f, 704), PlainTop(mull));
    // Stepped crown.
    s.Box(0.24f, 0.76f, 0.24f, 0.76f, 66, 69, mull, 705);
    s.Box(0.32f, 0.68f, 0.32f, 0.68f, 69, 72, Rgb(196, 200, 206), 706);
    s.Post(0.5f, 0.5f, 72, 79, 0.7f, Rgb(200, 60, 50));
    s.Bush(0.1f, 0.9f, 2.6f, 707);
    s.Bush(0.9f, 0.9f, 2.6f, 708);
}

// Both jib ends are offsets from the mast, the first negative for the counterweight side. With u =
// 0.12 and offsets of -0.3 and 0.85 the jib runs from -0.18 to 0.97.
void TowerCrane(Shapes& s, float u, float v, float top, float jibU0, float jibU1) {
    const Color yellow = Rgb(244, 190, 40), dark = Rgb(60, 60, 60);
    // Lattice mast.
    Vec2 a = s.iso().P(u, v, 0), b = s.iso().P(u, v, top);
    // One diagonal brace per 3 units of height. When the top is not a multiple of 3 the last brace
    // overshoots: for 104 it ends at 105.
    for (float h = 0; h < top; h += 3) {
        Vec2 p = s.iso().P(u, v, h), q = s.iso().P(u, v, h + 3);
        s.canvas().Line({p.x - 1.2f, p.y}, {q.x + 1.2f, q.y}, 0.4f, Scale(yellow, 0.8f));
    }
    s.canvas().Line({a.x - 1.4f, a.y}, {b.x - 1.4f, b.y}, 0.7f, yellow);
    s.canvas().Line({a.x + 1.4f, a.y}, {b.x + 1.4f, b.y}, 0.7f, Scale(yellow, 0.75f));
    // Jib along u, counter-jib with its weight, cab and the hook cable.
    s.canvas().Line(s.iso().P(u + jibU0, v, top), s.iso().P(u + jibU1, v, top), 1.3f, yellow);
    // Two stays run from the peak, 5 units above the jib, down to its two ends.
    s.canvas().Line(s.iso().P(u, v, top + 5), s.iso().P(u + jibU1, v, top), 0.4f, dark);
    s.canvas().Line(s.iso().P(u, v, top + 5), s.iso().P(u + jibU0, v, top), 0.4f, dark);
    s.Post(u, v, top, top + 5, 0.8f, yellow);
    s.Box(u + jibU0, u + jibU0 + 0.08f, v - 0.03f, v + 0.03f, top - 3, top, Rgb(150, 150, 150),
          711);
    s.Box(u - 0.03f, u + 0.04f, v, v + 0.06f, top - 4, top - 0.5f, Rgb(230, 230, 226), 712);
    // The hook hangs at 70 percent of the long arm; cable and load both use this position.
    float hu = u + jibU1 * 0.7f;
    s.canvas().Line(s.iso().P(hu, v, top), s.iso().P(hu, v, top - 22), 0.4f, dark);
    s.Box(hu - 0.05f, hu + 0.05f, v - 0.03f, v + 0.03f, top - 26, top - 22, Rgb(150, 100, 60), 713);
    (void)dark;
}

void TradeTowerFrame(Shapes& s) {
    DirtLot(s, 0.06f);
    // Stands at the back corner and is drawn before the skeleton, so the building hides the lower
    // mast.
    TowerCrane(s, 0.12f, 0.12f, 104, -0.3f, 0.85f);
    Skeleton(s, 0.2f, 0.8f, 0.2f, 0.8f, 7, 7.6f, 0);
    const Color glass = Rgb(70, 130, 186), mull = Rgb(226, 230, 236);
    // Three floors of 7.6 make 22.8, so the glazing ends just above the third.
    s.Box(0.2f, 0.8f, 0.2f, 0.8f, 0, 23, CurtainWall(glass, mull, 7.6f, 721),
          CurtainWall(glass, mull, 7.6f, 722), PlainTop(Rgb(184, 182, 176)));
}

void GrandTower(Shapes& s) {
    PavedLot(s, Rgb(206, 200, 190));
    s.Shadow(0.14f, 0.86f, 0.14f, 0.86f, 80, 0.66f);
    const Color glass = Rgb(60, 150, 150), mull = Rgb(236, 236, 230), stone = Rgb(222, 214, 196);
    // Podium with the lobby, then the tower and its crown.
    s.Box(0.14f, 0.86f, 0.14f, 0.86f, 0, 12, Ribbon(stone, Rgb(80, 110, 130), 6, 0, 2, 731),
          Ribbon(stone, Rgb(80, 110, 130), 6, 0, 2, 732), PlainTop(stone));
    FlatRoof(s, 0.14f, 0.86f, 0.14f, 0.86f, 12, stone);
    s.Shadow(0.24f, 0.76f, 0.24f, 0.76f, 20, 0.8f);
    // The shaft starts at the podium's roof height of 12 and is narrower than it, which leaves a
    // terrace all round.
    s.Box(0.24f, 0.76f, 0.24f, 0.76f, 12, 86, CurtainWall(glass, mull, 6.2f, 734),
          CurtainWall(glass, mull, 6.2f, 735), PlainTop(mull));
    // Juts out 0.02 beyond the shaft on each side and so forms a ledge under the crown.
    s.Box(0.22f, 0.78f, 0.22f, 0.78f, 86, 88, mull, 736);
    s.Box(0.3f, 0.7f, 0.3f, 0.7f, 88, 93, CurtainWall(Scale(glass, 1.1f), mull, 2.5f, 737),
          CurtainWall(Scale(glass, 1.1f), mull, 2.5f, 738), PlainTop(mull));
    s.Post(0.5f, 0.5f, 93, 104, 0.8f, Rgb(210, 210, 214));
    // Overlaps the mast's last unit and ends half a unit above it, so no gap shows under the red
    // tip.
    s.Post(0.5f, 0.5f, 103, 104.5f, 1.2f, Rgb(230, 50, 40));
    s.Tree(0.06f, 0.92f, 3.4f, 4, 739);
    s.Tree(0.92f, 0.92f, 3.4f, 4, 740);
}

void GrandTowerFrame(Shapes& s) {
    DirtLot(s, 0.06f);
    const Color stone = Rgb(222, 214, 196);
    s.Box(0.14f, 0.86f, 0.14f, 0.86f, 0, 12, Ribbon(stone, Rgb(80, 110, 130), 6, 0, 2, 741),
          Ribbon(stone, Rgb(80, 110, 130), 6, 0, 2, 742), PlainTop(stone));
    // Starts on the podium at 12; nine floors of 7.2 bring it to 76.8, below the finished shaft's
    // 86.
    Skeleton(s, 0.24f, 0.76f, 0.24f, 0.76f, 9, 7.2f, 12);
    const Color glass = Rgb(60, 150, 150), mull = Rgb(236, 236, 230);
    // The glass runs from 12 to 40, 28 units, which is almost four floors of the skeleton.
    s.Box(0.24f, 0.76f, 0.24f, 0.76f, 12, 40, CurtainWall(glass, mull, 7.2f, 743),
          CurtainWall(glass, mull, 7.2f, 744), PlainTop(Rgb(184, 182, 176)));
    // Builders' hoist on the left face.
    s.Post(0.42f, 0.8f, 0, 80, 0.9f, Rgb(150, 150, 156));
    s.Post(0.48f, 0.8f, 0, 80, 0.9f, Rgb(130, 130, 136));
    // Braces go from one hoist rail to the other, each rising 4 units; the last starts at 76 and
    // ends at the top of the rails.
    for (float h = 4; h < 80; h += 4)
        s.canvas().Line(s.iso().P(0.42f, 0.8f, h), s.iso().P(0.48f, 0.8f, h + 4), 0.4f,
                        Rgb(150, 150, 156));
    s.Box(0.4f, 0.5f, 0.8f, 0.88f, 30, 36, Rgb(240, 190, 40), 746);
    Planks(s, 0.06f, 0.86f, 0.3f);
}

// --- Parks ------------------------------------------------------------------------------

void Playground(Shapes& s) {
    GrassLot(s);
    Path(s, 0.0f, 0.5f, 1.0f, 0.5f, 0.12f);
    Path(s, 0.5f, 0.0f, 0.5f, 1.0f, 0.12f);
    // Fountain in the middle.
    s.Ground(
        [](float u, float v) { return (u - .5f) * (u - .5f) + (v - .5f) * (v - .5f) < 0.034f; },
        [](float u, float v) {
            // This is the squared distance, so no root is needed: the water reaches about 0.155
            // from the centre and the stone rim about 0.184.
            float r = (u - .5f) * (u - .5f) + (v - .5f) * (v - .5f);
            if (r > 0.024f)
                return Rgb(220, 214, 200);
            float n = ValueNoise(u * 40, v * 40, 801);
            return Mix(Rgb(70, 160, 210), Rgb(170, 226, 244), n * n);
        });
    Vec2 c = s.iso().P(0.5f, 0.5f, 0);
    // The water jet is given in pixels above the fountain's centre, a tall narrow column with a
    // flatter splash drawn over its top.
    s.canvas().FillEllipse({c.x, c.y - 3}, 1.2f, 3.2f, Rgb(214, 240, 252), 0.9f);
    s.canvas().FillEllipse({c.x, c.y - 6}, 2.4f, 1.2f, Rgb(236, 248, 255), 0.8f);
    // Sandpit with a swing and a slide in the back quarter.
    s.Ground([](float u, float v) { return u > 0.62f && u < 0.92f && v > 0.1f && v < 0.38f; },
             PlainTop(Rgb(226, 206, 150), 802, 0.12f));
    const Color red = Rgb(210, 60, 50);
    s.Post(0.68f, 0.16f, 0, 9, 0.8f, red);
    s.Post(0.86f, 0.16f, 0, 9, 0.8f, red);
    s.Segment(0.68f, 0.16f, 0.86f, 0.16f, 9, 0.8f, red);
    // The two chains run from the bar at 9 down to 3, where the seat joins them.
    s.Post(0.74f, 0.16f, 3, 9, 0.3f, Rgb(60, 60, 60));
    s.Post(0.8f, 0.16f, 3, 9, 0.3f, Rgb(60, 60, 60));
    s.Segment(0.73f, 0.16f, 0.81f, 0.16f, 3, 0.9f, Rgb(60, 60, 200));
    s.canvas().Line(s.iso().P(0.7f, 0.32f, 7), s.iso().P(0.88f, 0.32f, 0.5f), 1.6f,
                    Rgb(240, 190, 40));
    s.Post(0.7f, 0.32f, 0, 7, 0.7f, Rgb(130, 130, 140));
    // Benches, trees and flower beds.
    s.Box(0.22f, 0.36f, 0.64f, 0.68f, 1.2f, 2.0f, Rgb(150, 100, 60), 803);
    s.Box(0.64f, 0.68f, 0.64f, 0.78f, 1.2f, 2.0f, Rgb(150, 100, 60), 804);
    s.Tree(0.2f, 0.2f, 5.5f, 6, 805);
    s.Tree(0.2f, 0.84f, 4.6f, 5, 806, Rgb(96, 140, 50));
    s.Tree(0.84f, 0.84f, 4.8f, 5, 807);
}

void PondGarden(Shapes& s) {
    GrassLot(s);
    s.Ground(
        [](float u, float v) {
            float a = (u - 0.52f) / 0.3f, b = (v - 0.56f) / 0.22f;
            return a * a + b * b < 1.0f;
        },
        [](float u, float v) {
            // Repeats the ellipse of the outline test so that the rim follows the shore; alter
            // both together. Beyond 0.78 it is stone, inside it is water.
            float a = (u - 0.52f) / 0.3f, b = (v - 0.56f) / 0.22f;
            float r = a * a + b * b;
            if (r > 0.78f)
                return Scale(Rgb(196, 186, 164),
                             0.9f + 0.2f * Hash01(int(u * 40), int(v * 40), 811));
            float n = ValueNoise(u * 24, v * 36, 812);
            // The second term lightens the water towards the back, where v is small.
            Color w = Mix(Rgb(52, 120, 170), Rgb(120, 190, 226), n * n + (1 - v) * 0.3f);
            return w;
        });
    // Lily pads.
    for (int i = 0; i < 4; ++i) {
        // Four pads 0.08 apart in u, alternating between v = 0.5 and 0.54, all within the pond's
        // ellipse.
        Vec2 p = s.iso().P(0.4f + 0.08f * i, 0.5f + 0.04f * (i % 2), 0);
        s.canvas().FillEllipse(p, 1.4f, 0.8f, Rgb(70, 150, 60));
    }
    Path(s, 0.0f, 0.2f, 1.0f, 0.2f, 0.09f);
    s.Box(0.3f, 0.44f, 0.1f, 0.14f, 1.2f, 2.0f, Rgb(150, 100, 60), 813);
    s.Bush(0.6f, 0.08f, 2.2f, 818);
    s.Tree(0.14f, 0.48f, 5.0f, 6, 814);
    s.Conifer(0.86f, 0.12f, 3.4f, 14, 815);
    s.Bush(0.82f, 0.86f, 2.8f, 816, Rgb(150, 90, 140));
    s.Bush(0.24f, 0.88f, 2.4f, 817, Rgb(196, 150, 60));
}

void Woodland(Shapes& s) {
    GrassLot(s);
    // A winding path from corner to corner.
    for (int i = 0; i < 12; ++i) {
        float t0 = i / 12.0f, t1 = (i + 1) / 12.0f;
        // Swings between 0.34 and 0.66 and returns to 0.5 at both ends. Each segment starts where
        // the previous one stopped, so the path has no breaks.
        auto f = [](float t) { return 0.5f + 0.16f * std::sin(t * 6.283f); };
        Path(s, t0, f(t0), t1, f(t1), 0.1f, Rgb(198, 176, 132));
    }
    s.Conifer(0.18f, 0.18f, 3.6f, 20, 821);
    s.Tree(0.5f, 0.22f, 5.6f, 7, 822);
    s.Tree(0.82f, 0.28f, 5.0f, 6, 823, Rgb(96, 140, 50));
    s.Conifer(0.2f, 0.72f, 3.4f, 18, 824);
    s.Tree(0.36f, 0.9f, 4.0f, 4, 826, Rgb(120, 150, 60));
    s.Tree(0.68f, 0.8f, 5.4f, 6, 825);
    s.Bush(0.9f, 0.62f, 2.2f, 827);
}

// One picture to make: its output name, its canvas size in pixels and the function that paints it.
struct Design {
    const char* name;
    int w, h;
    std::function<void(Shapes&)> draw;
};

}  // namespace

// Returns the pictures in table order, so a new design needs only a drawing function and a row
// here.
std::vector<NamedImage> MakeBuildings() {
    // Each size has to leave room for the tallest part of its design; the crane makes BLD_8B the
    // tallest picture at 137.
    const std::vector<Design> designs = {
        {"BLD_1A", 64, 32, CottageSite},       {"BLD_1B", 64, 39, CottageFrame},
        {"BLD_1C", 64, 39, Cottage},           {"BLD_2A", 64, 32, BungalowSite},
        {"BLD_2B", 64, 40, BungalowFrame},     {"BLD_2C", 64, 40, Bungalow},
        {"BLD_3B", 64, 64, VillaFrame},        {"BLD_3C", 64, 63, Villa},
        {"BLD_5A", 64, 31, TownhouseSite},     {"BLD_5B", 64, 66, TownhouseFrame},
        {"BLD_5C", 64, 66, Townhouse},         {"BLD_6A", 64, 40, Excavation},
        {"BLD_6B", 64, 88, CornerOfficeFrame}, {"BLD_6C", 66, 87, CornerOffice},
        {"BLD_7A", 64, 34, FoundationSite},    {"BLD_7B", 64, 89, OfficeBlockFrame},
        {"BLD_7C", 64, 84, OfficeBlock},       {"BLD_8B", 64, 137, TradeTowerFrame},
        {"BLD_8C", 64, 99, TradeTower},        {"BLD_9B", 64, 106, GrandTowerFrame},
        {"BLD_9C", 64, 119, GrandTower},       {"BLD_20A", 64, 40, Playground},
        {"BLD_21A", 64, 39, PondGarden},       {"BLD_22A", 64, 42, Woodland},
    };
    std::vector<NamedImage> out;
    for (const Design& d : designs) {
        Canvas c(d.w, d.h);
        // The projection is made from the same width and height as the canvas, so drawing
        // functions can use lot coordinates whatever the picture's size.
        Shapes s(c, Iso::ForSprite(d.w, d.h));
        d.draw(s);
        // Resolved only after drawing is complete, since the image is taken from what the canvas
        // holds at that moment.
        out.push_back({d.name, c.ResolveKeyed()});
    }
    return out;
}

}  // namespace art
