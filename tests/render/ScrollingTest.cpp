// Arrow keys, drag-scroll steps, hover tracking and cursor selection.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Types.h"
#include "render/Cursors.h"
#include "render/Scrolling.h"

namespace render {
namespace {

// Records what the steps ask of the main window; clamps like the real view (640 x 454).
class FakeHost : public ViewHost {
public:
    explicit FakeHost(world::ViewStateRecord& view) : view_(view) {}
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
    const std::pair<int, int> cases[] = {
        {0, 0},  {10, 0},   {-10, 0},  {11, 1},   {30, 2},   {45, 2},   {50, 2},
        {70, 4}, {-30, -2}, {-50, -2}, {190, 10}, {210, 10}, {400, 10}, {-400, -10},
    };
    for (auto [offset, step] : cases) {
        EXPECT_EQ(DragStep(offset), step) << offset;
    }
}

// A pointer and an anchor at the far ends of the number range: the pull is the largest step in
// the direction it points, computed without overflow.
TEST(DragScroll, ExtremePointerPositionsGiveTheLargestStep) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const std::tuple<int, int, int> cases[] = {
        {kMax, kMin, 10}, {kMin, kMax, -10}, {kMax, 0, 10}, {kMin, 0, -10}, {5, 5, 0}, {45, 5, 2},
    };
    for (auto [pointer, anchor, step] : cases) {
        EXPECT_EQ(DragStep(DragOffset(pointer, anchor)), step) << pointer << " - " << anchor;
    }
}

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

world::ViewStateRecord DragFrom(int mX, int mY, int oX, int oY, int curX, int curY) {
    world::ViewStateRecord v;
    v.mX = v.lmX = mX;
    v.mY = v.lmY = mY;
    v.oX = oX;
    v.oY = oY;
    v.CurX = curX;
    v.CurY = curY;
    return v;
}

TEST(DragScroll, StepMovesAppliesCursorComposesDrawsSpotInThatOrder) {
    auto v = DragFrom(100, 50, 300, 200, 345, 200);
    FakeHost host(v);
    host.dragging = true;
    ScrollStep(v, host);
    EXPECT_EQ(v.mX, 102);
    EXPECT_EQ(v.mY, 50);
    EXPECT_EQ(v.lmX, 102);
    EXPECT_EQ(v.lmY, 50);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"cursor SCROLL_E", "validate", "render", "spot 300,200"}));
    ScrollStep(v, host);  // the view keeps moving while the pointer stays
    EXPECT_EQ(v.mX, 104);
}

TEST(DragScroll, PullDecidesTheStepAndTheCursor) {
    struct Case {
        const char* what;
        world::ViewStateRecord view;
        int wantX, wantY;
        const char* cursor;
    };
    const Case cases[] = {
        {"a small pull leaves the view and shows the resting cursor",
         DragFrom(100, 50, 300, 200, 310, 190), 100, 50, "SCROLL"},
        {"a far pull up and left moves ten each way", DragFrom(100, 50, 500, 420, 100, 20), 90, 40,
         "SCROLL_NW"},
        {"pulling against the edge shows the pull but keeps the view",
         DragFrom(0, 0, 300, 200, 250, 200), 0, 0, "SCROLL_W"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host(c.view);
        ScrollStep(c.view, host);
        EXPECT_EQ(c.view.mX, c.wantX);
        EXPECT_EQ(c.view.mY, c.wantY);
        EXPECT_EQ(c.view.lmX, c.wantX);
        EXPECT_EQ(c.view.lmY, c.wantY);
        EXPECT_EQ(host.cursors, std::vector<std::string>{c.cursor});
    }
}

TEST(ArrowKeys, MoveClampAndCompose) {
    struct Case {
        int key, mX, mY, wantX, wantY;
    };
    const Case cases[] = {
        {platform::keys::Left, 100, 100, 90, 100}, {platform::keys::Right, 100, 100, 110, 100},
        {platform::keys::Up, 100, 100, 100, 90},   {platform::keys::Down, 100, 100, 100, 110},
        {platform::keys::Up, 100, 5, 100, 0},      {platform::keys::Right, 635, 0, 640, 0},
        {platform::keys::Down, 0, 180, 0, 186},    {'A', 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        world::ViewStateRecord v;
        v.mX = c.mX;
        v.mY = c.mY;
        FakeHost host(v);
        KeyDown(v, c.key, host);
        EXPECT_EQ(v.mX, c.wantX) << c.key;
        EXPECT_EQ(v.mY, c.wantY) << c.key;
        EXPECT_EQ(host.log, (std::vector<std::string>{"validate", "render"})) << c.key;
    }
}

TEST(ArrowKeys, IgnoredDuringDragScroll) {
    world::ViewStateRecord v;
    v.mX = 100;
    FakeHost host(v);
    host.dragging = true;
    KeyDown(v, platform::keys::Left, host);
    EXPECT_EQ(v.mX, 100);
    EXPECT_TRUE(host.log.empty());
}

TEST(Hover, ComposesOncePerTileCrossing) {
    world::ViewStateRecord v;
    v.ToolActive = true;
    v.CurX = 96;  // centre of tile (64, 32)
    v.CurY = 48;
    FakeHost host(v);
    HoverTick(v, host);
    EXPECT_EQ(v.CX, 64);
    EXPECT_EQ(v.CY, 32);
    EXPECT_EQ(host.renders, 1);
    v.SelectionDrawn = true;  // what the composed frame does

    v.CurX = 100;  // same tile
    HoverTick(v, host);
    HoverTick(v, host);
    EXPECT_EQ(host.renders, 1);

    v.CurX = 96 + 64;  // next tile to the right
    HoverTick(v, host);
    EXPECT_EQ(v.CX, 128);
    EXPECT_EQ(v.SelectionDrawn, false);
    EXPECT_EQ(host.renders, 2);
}

TEST(Hover, UsesTheViewOriginAndKeepsCutTiles) {
    world::ViewStateRecord v;
    v.ToolActive = true;
    v.CX = 5;
    v.CurX = 2;  // top-left corner region of the first cell
    v.CurY = 2;
    FakeHost host(v);
    HoverTick(v, host);
    EXPECT_EQ(v.CX, -32);
    EXPECT_EQ(v.CY, -16);

    v.mX = 64;
    v.mY = 32;
    v.CurX = 32;
    v.CurY = 16;
    HoverTick(v, host);
    EXPECT_EQ(v.CX, 64);
    EXPECT_EQ(v.CY, 32);
}

TEST(Hover, NothingWithoutToolAndNoFrameDuringDragScroll) {
    world::ViewStateRecord v;
    v.CurX = 96;
    v.CurY = 48;
    FakeHost host(v);
    HoverTick(v, host);
    EXPECT_EQ(v.CX, 0);
    EXPECT_EQ(host.renders, 0);

    v.ToolActive = true;
    host.dragging = true;
    HoverTick(v, host);
    EXPECT_EQ(v.CX, 64);  // still tracked
    EXPECT_EQ(host.renders, 0);
}

TEST(Hover, ComposesAfterAToolBecomesActiveOnTheSameTile) {
    world::ViewStateRecord v;
    v.ToolActive = true;
    v.CurX = 32;
    v.CurY = 16;  // tile (0, 0), which is already CX, CY
    FakeHost host(v);
    HoverTick(v, host);
    EXPECT_EQ(host.renders, 1);
}

TEST(ApplyCursor, LoadsOnlyWhenTheNameChanges) {
    std::vector<std::string> loaded;
    int sets = 0;
    CursorApplier cursors(
        [&](std::string_view r) {
            loaded.emplace_back(r);
            return std::optional<platform::Cursor>();
        },
        [&](const platform::Cursor*) { ++sets; });
    EXPECT_EQ(cursors.Applied(), "");
    cursors.ApplyCursor("");
    cursors.ApplyCursor("");
    cursors.ApplyCursor("SCROLL_NW");
    cursors.ApplyCursor("SCROLL_NW");
    cursors.ApplyCursor("BUILD");
    cursors.ApplyCursor("");
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"CURSOR", "CURSOR_SCROLL_NW", "CURSOR_BUILD", "CURSOR"}));
    EXPECT_EQ(sets, 4);
    EXPECT_EQ(cursors.Applied(), "CURSOR");
}

}  // namespace
}  // namespace render
