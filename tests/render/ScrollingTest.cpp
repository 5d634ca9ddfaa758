// Arrow keys, drag-scroll steps, hover tracking and cursor selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Types.h"
#include "render/Cursors.h"
#include "render/Scrolling.h"

namespace render {
namespace {

// Records what the steps ask of the main window; clamps like the real view (640 x 454).
class FakeHost : public ViewHost {
public:
    // Keeps a reference, so the record must outlive the host, and each origin change a test or a
    // step makes is what the next clamp sees.
    explicit FakeHost(world::ViewStateRecord& view) : view_(view) {}
    // With a 1280 x 640 map and a 640 x 454 view, the origin can reach at most 1280 - 640 = 640
    // across and 640 - 454 = 186 down.
    void ValidateMovement() override {
        world::ValidateMovement(view_, 640, 454, 1280, 640);
        log.push_back("validate");
    }
    void Render() override {
        ++renders;
        log.push_back("render");
    }
    void DrawSpot(int x, int y) override {
        log.push_back("spot " + std::to_string(x) + "," + std::to_string(y));
    }
    bool DragScrolling() const override { return dragging; }
    void ApplyCursor(const std::string& name) override {
        cursors.push_back(name);
        log.push_back("cursor " + name);
    }
    // Leaves no log entry, so the tests that compare the whole log see just the calls that change
    // or draw something.
    world::TileOrigin16 PickTile(int x, int y) override {
        return world::PickTile(x, y, world::TileMask::Diamond());
    }

    bool dragging = false;
    int renders = 0;
    std::vector<std::string> cursors;
    std::vector<std::string> log;

private:
    world::ViewStateRecord& view_;
};

TEST(DragScroll, SpeedIsOffsetOverTwentyRoundedHalfToEvenAndLimited) {
    // The ties show the rounding: 10 / 20 = 0.5 gives 0, 30 / 20 = 1.5 gives 2, 50 / 20 = 2.5
    // gives 2 and 70 / 20 = 3.5 gives 4. The limit shows at 400 / 20 = 20, which is cut to 10.
    const std::pair<int, int> cases[] = {
        {0, 0},  {10, 0},   {-10, 0},  {11, 1},   {30, 2},   {45, 2},   {50, 2},
        {70, 4}, {-30, -2}, {-50, -2}, {190, 10}, {210, 10}, {400, 10}, {-400, -10},
    };
    for (auto [offset, step] : cases) {
        EXPECT_EQ(DragStep(offset), step) << offset;
    }
}

// The sign of each step picks its letter and the size has no effect; a zero step adds no letter,
// and two zeros leave the bare name.
TEST(DragScroll, CursorNamePutsTheVerticalLetterFirst) {
    EXPECT_EQ(ScrollCursorName(0, 0), "SCROLL");
    EXPECT_EQ(ScrollCursorName(2, 0), "SCROLL_E");
    EXPECT_EQ(ScrollCursorName(-1, 0), "SCROLL_W");
    EXPECT_EQ(ScrollCursorName(0, -3), "SCROLL_N");
    EXPECT_EQ(ScrollCursorName(0, 3), "SCROLL_S");
    EXPECT_EQ(ScrollCursorName(-10, -10), "SCROLL_NW");
    EXPECT_EQ(ScrollCursorName(4, -1), "SCROLL_NE");
    EXPECT_EQ(ScrollCursorName(4, 1), "SCROLL_SE");
    EXPECT_EQ(ScrollCursorName(-4, 1), "SCROLL_SW");
}

// Builds a view at rest, with the last origin equal to the current one. The pull is pointer minus
// anchor on each axis.
world::ViewStateRecord DragFrom(int OriginX, int OriginY, int AnchorX, int AnchorY, int curX,
                                int curY) {
    world::ViewStateRecord v;
    v.OriginX = v.LastOriginX = OriginX;
    v.OriginY = v.LastOriginY = OriginY;
    v.AnchorX = AnchorX;
    v.AnchorY = AnchorY;
    v.PointerX = curX;
    v.PointerY = curY;
    return v;
}

TEST(DragScroll, StepMovesAppliesCursorComposesDrawsSpotInThatOrder) {
    // The pointer is 45 right of the anchor: 45 / 20 = 2.25 rounds to 2, so the origin goes from
    // 100 to 102.
    auto v = DragFrom(100, 50, 300, 200, 345, 200);
    FakeHost host(v);
    host.dragging = true;
    ScrollStep(v, host);
    EXPECT_EQ(v.OriginX, 102);
    EXPECT_EQ(v.OriginY, 50);
    EXPECT_EQ(v.LastOriginX, 102);
    EXPECT_EQ(v.LastOriginY, 50);
    // Clamping must come before the frame, or it would be composed from an origin outside the map.
    // The spot comes last so that the frame does not paint over it, and it sits at the anchor, not
    // at the pointer.
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"cursor SCROLL_E", "validate", "render", "spot 300,200"}));
    ScrollStep(v, host);  // the view keeps moving while the pointer stays
    EXPECT_EQ(v.OriginX, 104);
}

TEST(DragScroll, PullDecidesTheStepAndTheCursor) {
    struct Case {
        const char* what;
        world::ViewStateRecord view;
        int wantX, wantY;
        const char* cursor;
    };
    // The pulls are (10, -10), which rounds to no step; (-400, -400), limited to -10 each way; and
    // (-50, 0), a step of -2 that the clamp takes back to 0. The last cursor therefore has to come
    // from the step, not from the distance really moved.
    const Case cases[] = {
        {"a small pull leaves the view and shows the resting cursor",
         DragFrom(100, 50, 300, 200, 310, 190), 100, 50, "SCROLL"},
        {"a far pull up and left moves ten each way", DragFrom(100, 50, 500, 420, 100, 20), 90, 40,
         "SCROLL_NW"},
        {"pulling against the edge shows the pull but keeps the view",
         DragFrom(0, 0, 300, 200, 250, 200), 0, 0, "SCROLL_W"},
    };
    // Taken by value because the step writes to the view, and the host must refer to that same
    // copy.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host(c.view);
        ScrollStep(c.view, host);
        EXPECT_EQ(c.view.OriginX, c.wantX);
        EXPECT_EQ(c.view.OriginY, c.wantY);
        EXPECT_EQ(c.view.LastOriginX, c.wantX);
        EXPECT_EQ(c.view.LastOriginY, c.wantY);
        EXPECT_EQ(host.cursors, std::vector<std::string>{c.cursor});
    }
}

TEST(ArrowKeys, MoveClampAndCompose) {
    struct Case {
        int key, OriginX, OriginY, wantX, wantY;
    };
    // An arrow moves the origin by 10 before the clamp: 5 - 10 = -5 becomes 0, 635 + 10 = 645
    // becomes 640 and 180 + 10 = 190 becomes 186. A key that is no arrow moves nothing but still
    // validates and composes.
    const Case cases[] = {
        {platform::keys::Left, 100, 100, 90, 100}, {platform::keys::Right, 100, 100, 110, 100},
        {platform::keys::Up, 100, 100, 100, 90},   {platform::keys::Down, 100, 100, 100, 110},
        {platform::keys::Up, 100, 5, 100, 0},      {platform::keys::Right, 635, 0, 640, 0},
        {platform::keys::Down, 0, 180, 0, 186},    {'A', 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        world::ViewStateRecord v;
        v.OriginX = c.OriginX;
        v.OriginY = c.OriginY;
        FakeHost host(v);
        KeyDown(v, c.key, host);
        EXPECT_EQ(v.OriginX, c.wantX) << c.key;
        EXPECT_EQ(v.OriginY, c.wantY) << c.key;
        EXPECT_EQ(host.log, (std::vector<std::string>{"validate", "render"})) << c.key;
    }
}

TEST(ArrowKeys, IgnoredDuringDragScroll) {
    world::ViewStateRecord v;
    v.OriginX = 100;
    FakeHost host(v);
    host.dragging = true;
    KeyDown(v, platform::keys::Left, host);
    EXPECT_EQ(v.OriginX, 100);
    EXPECT_TRUE(host.log.empty());
}

TEST(Hover, ComposesOncePerTileCrossing) {
    world::ViewStateRecord v;
    v.ToolActive = true;
    v.PointerX = 96;  // centre of tile (64, 32)
    v.PointerY = 48;
    FakeHost host(v);
    HoverTick(v, host);
    EXPECT_EQ(v.HoveredX, 64);
    EXPECT_EQ(v.HoveredY, 32);
    EXPECT_EQ(host.renders, 1);
    // The fake Render leaves the record alone, so the flag is set by hand here; crossing to the
    // next tile must clear it again.
    v.SelectionDrawn = true;  // what the composed frame does

    v.PointerX = 100;  // same tile
    HoverTick(v, host);
    HoverTick(v, host);
    EXPECT_EQ(host.renders, 1);

    v.PointerX = 96 + 64;  // next tile to the right
    HoverTick(v, host);
    EXPECT_EQ(v.HoveredX, 128);
    EXPECT_EQ(v.SelectionDrawn, false);
    EXPECT_EQ(host.renders, 2);
}

TEST(Hover, UsesTheViewOriginAndKeepsCutTiles) {
    world::ViewStateRecord v;
    v.ToolActive = true;
    // A value that is no tile origin, so the check below shows that the tick really wrote the
    // field.
    v.HoveredX = 5;
    v.PointerX = 2;  // top-left corner region of the first cell
    v.PointerY = 2;
    FakeHost host(v);
    HoverTick(v, host);
    EXPECT_EQ(v.HoveredX, -32);
    EXPECT_EQ(v.HoveredY, -16);

    // The pointer is relative to the view: 64 + 32 = 96 and 32 + 16 = 48 on the map, the centre of
    // tile (64, 32).
    v.OriginX = 64;
    v.OriginY = 32;
    v.PointerX = 32;
    v.PointerY = 16;
    HoverTick(v, host);
    EXPECT_EQ(v.HoveredX, 64);
    EXPECT_EQ(v.HoveredY, 32);
}

TEST(Hover, NothingWithoutToolAndNoFrameDuringDragScroll) {
    world::ViewStateRecord v;
    v.PointerX = 96;
    v.PointerY = 48;
    FakeHost host(v);
    HoverTick(v, host);
    EXPECT_EQ(v.HoveredX, 0);
    EXPECT_EQ(host.renders, 0);

    v.ToolActive = true;
    host.dragging = true;
    HoverTick(v, host);
    EXPECT_EQ(v.HoveredX, 64);  // still tracked
    EXPECT_EQ(host.renders, 0);
}

TEST(Hover, ComposesAfterAToolBecomesActiveOnTheSameTile) {
    world::ViewStateRecord v;
    v.ToolActive = true;
    v.PointerX = 32;
    v.PointerY = 16;  // tile (0, 0), which is already HoveredX, HoveredY
    FakeHost host(v);
    HoverTick(v, host);
    // A changed tile cannot be the sole trigger for a frame, since the hovered tile is the same
    // before and after this tick.
    EXPECT_EQ(host.renders, 1);
}

TEST(ApplyCursor, LoadsOnlyWhenTheNameChanges) {
    std::vector<std::string> loaded;
    int sets = 0;
    CursorApplier cursors(
        [&](std::string_view r) {
            loaded.emplace_back(r);
            // Every load comes back empty, yet the setter still runs and the name still counts as
            // applied, so a failed load is not retried while the name stays the same.
            return std::optional<platform::Cursor>();
        },
        [&](const platform::Cursor*) { ++sets; });
    EXPECT_EQ(cursors.Applied(), "");
    // Nothing is applied yet, so even the empty name loads: it maps to "CURSOR", which differs
    // from the initial "".
    cursors.ApplyCursor("");
    cursors.ApplyCursor("");
    cursors.ApplyCursor("SCROLL_NW");
    cursors.ApplyCursor("SCROLL_NW");
    cursors.ApplyCursor("BUILD");
    cursors.ApplyCursor("");
    // Six calls give four loads, as the two direct repeats are skipped. "CURSOR" is loaded again
    // at the end because the comparison is with the last name alone.
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"CURSOR", "CURSOR_SCROLL_NW", "CURSOR_BUILD", "CURSOR"}));
    EXPECT_EQ(sets, 4);
    EXPECT_EQ(cursors.Applied(), "CURSOR");
}

}  // namespace
}  // namespace render
