// SPDX-License-Identifier: GPL-3.0-or-later
// The map view's input: arrow keys, drag-scroll steps, hover tracking and the clicks that apply
// the tools to the hovered tile.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "../rules/FakeHost.h"
#include "data/RoadObjects.h"
#include "input/DragScroll.h"
#include "input/MapViewInput.h"
#include "platform/Types.h"
#include "rules/Rules.h"

namespace input {
namespace {

// Records what the controller asks of the main window.
class FakeHost : public MapViewHost {
public:
    // Counted as well as logged: the hover tests check how many frames were asked for, the drag
    // tests where the frame falls in the order.
    void Render() override {
        ++renders;
        log.push_back("render");
    }
    void DrawSpot(int x, int y) override {
        log.push_back("spot " + std::to_string(x) + "," + std::to_string(y));
    }
    // The controller asks the host whether a drag is on, so a test can set the flag directly
    // instead of pressing the right button.
    bool DragScrolling() const override { return dragging; }
    void ApplyCursor(const std::string& name) override {
        cursors.push_back(name);
        log.push_back("cursor " + name);
    }
    void ApplyToolCursor() override { log.push_back("tool cursor"); }
    // Uses the real picking with the diamond mask, so the hover tests exercise the true tile
    // shape.
    world::TileOrigin16 PickTile(int x, int y) override {
        return world::PickTile(x, y, world::TileMask::Diamond());
    }
    void SetDragScrolling(bool on) override {
        dragging = on;
        log.push_back(on ? "drag on" : "drag off");
    }
    void CentreClick(int x, int y) override {
        log.push_back("centre " + std::to_string(x) + "," + std::to_string(y));
    }
    void ShowTileInfo(world::Tile tile) override {
        log.push_back("info " + std::to_string(tile.X) + "," + std::to_string(tile.Y));
    }
    void ActionDone(const rules::ActionResult& result) override { results.push_back(result); }
    // Left out of the log, so the exact log comparisons do not depend on this call.
    void ClickNoted(world::Tile) override {}

    bool dragging = false;
    int renders = 0;
    std::vector<std::string> cursors;
    // One sequence across several kinds of call, for checking order; cursors and results each keep
    // one kind. ActionDone is not entered here, so a click that only applies a tool leaves the log
    // empty.
    std::vector<std::string> log;
    std::vector<rules::ActionResult> results;
};

// A world with the controller on it; nothing is picked in the catalogue, no road shape is chosen
// and the objects file is missing (its prices read as their defaults).
struct Controller {
    explicit Controller(world::ViewStateRecord view = {}) { state.ViewState = view; }

    world::GameState state;
    rules_test::FakeHost rulesHost;
    data::RoadObjects objects{"/nonexistent/objects.ini"};
    // Members are built in the order they are declared, so state, rulesHost and objects must stand
    // above rules, and host above input.
    rules::Rules rules{state, rulesHost, objects};
    FakeHost host;
    MapViewInput input{state, rules, host};
    // A reference, not a copy: what a test writes through v is what the controller reads. A copied
    // Controller would still refer to the first one's state.
    world::ViewStateRecord& v = state.ViewState;
};

TEST(DragScroll, SpeedIsOffsetOverTwentyRoundedHalfToEvenAndLimited) {
    // Halves show the rounding: 30 / 20 = 1.5 gives 2, 50 / 20 = 2.5 also gives 2, and 70 / 20 =
    // 3.5 gives 4. The limit shows at 400, where 20 is cut to 10.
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
    // kMax - kMin does not fit in an int, and signed overflow is undefined, so the offset cannot
    // be a plain int subtraction. The last case is an ordinary one: 45 - 5 = 40 gives 2.
    const std::tuple<int, int, int> cases[] = {
        {kMax, kMin, 10}, {kMin, kMax, -10}, {kMax, 0, 10}, {kMin, 0, -10}, {5, 5, 0}, {45, 5, 2},
    };
    for (auto [pointer, anchor, step] : cases) {
        EXPECT_EQ(DragStep(DragOffset(pointer, anchor)), step) << pointer << " - " << anchor;
    }
}

TEST(DragScroll, CursorNamePutsTheVerticalLetterFirst) {
    // Only the signs count, not the size of the step. Y grows downwards, so a negative vertical
    // step is N.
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

// Builds a view in mid-drag. The last origin equals the current one, so a change in either after a
// step comes from that step.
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
    // The pointer is 45 to the right of the anchor: 45 / 20 = 2.25 rounds to 2, so X goes from 100
    // to 102. There is no vertical pull.
    Controller c(DragFrom(100, 50, 300, 200, 345, 200));
    c.host.dragging = true;
    c.input.ScrollStep();
    EXPECT_EQ(c.v.OriginX, 102);
    EXPECT_EQ(c.v.OriginY, 50);
    EXPECT_EQ(c.v.LastOriginX, 102);
    EXPECT_EQ(c.v.LastOriginY, 50);
    // The spot is drawn at the anchor, not at the pointer, and after the frame.
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"cursor SCROLL_E", "render", "spot 300,200"}));
    c.input.ScrollStep();  // the view keeps moving while the pointer stays
    EXPECT_EQ(c.v.OriginX, 104);
}

TEST(DragScroll, PullDecidesTheStepAndTheCursor) {
    struct Case {
        const char* what;
        world::ViewStateRecord view;
        int wantX, wantY;
        const char* cursor;
    };
    // Offsets of 10 and -10 round to no step. In the second case both offsets are -400, limited to
    // -10. In the third, -50 gives a step of -2, but the origin is held at 0; the cursor follows
    // the pull, not the distance moved.
    const Case cases[] = {
        {"a small pull leaves the view and shows the resting cursor",
         DragFrom(100, 50, 300, 200, 310, 190), 100, 50, "SCROLL"},
        {"a far pull up and left moves ten each way", DragFrom(100, 50, 500, 420, 100, 20), 90, 40,
         "SCROLL_NW"},
        {"pulling against the edge shows the pull but keeps the view",
         DragFrom(0, 0, 300, 200, 250, 200), 0, 0, "SCROLL_W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Controller controller(c.view);
        // The host's drag flag is false here and the view still moves, so calling ScrollStep only
        // during a drag is up to the caller.
        controller.input.ScrollStep();
        EXPECT_EQ(controller.v.OriginX, c.wantX);
        EXPECT_EQ(controller.v.OriginY, c.wantY);
        EXPECT_EQ(controller.v.LastOriginX, c.wantX);
        EXPECT_EQ(controller.v.LastOriginY, c.wantY);
        EXPECT_EQ(controller.host.cursors, std::vector<std::string>{c.cursor});
    }
}

TEST(ArrowKeys, MoveClampAndCompose) {
    struct Case {
        int key, OriginX, OriginY, wantX, wantY;
    };
    // Each arrow moves the origin by 10, then the result is clamped: 5 - 10 stops at 0, 635 + 10
    // at 640 and 180 + 10 at 186.
    const Case cases[] = {
        {platform::keys::Left, 100, 100, 90, 100}, {platform::keys::Right, 100, 100, 110, 100},
        {platform::keys::Up, 100, 100, 100, 90},   {platform::keys::Down, 100, 100, 100, 110},
        {platform::keys::Up, 100, 5, 100, 0},      {platform::keys::Right, 635, 0, 640, 0},
        {platform::keys::Down, 0, 180, 0, 186},    {'A', 100, 100, 100, 100},
    };
    for (const Case& c : cases) {
        Controller controller;
        controller.v.OriginX = c.OriginX;
        controller.v.OriginY = c.OriginY;
        controller.input.KeyDown(c.key);
        EXPECT_EQ(controller.v.OriginX, c.wantX) << c.key;
        EXPECT_EQ(controller.v.OriginY, c.wantY) << c.key;
        // A frame is asked for even when the key is not an arrow, as with 'A'.
        EXPECT_EQ(controller.host.log, std::vector<std::string>{"render"}) << c.key;
    }
}

TEST(ArrowKeys, IgnoredDuringDragScroll) {
    Controller c;
    c.v.OriginX = 100;
    // While a drag is on, the pull alone moves the view; otherwise Left would take X to 90.
    c.host.dragging = true;
    c.input.KeyDown(platform::keys::Left);
    EXPECT_EQ(c.v.OriginX, 100);
    EXPECT_TRUE(c.host.log.empty());
}

TEST(Hover, ComposesOncePerTileCrossing) {
    Controller c;
    world::ViewStateRecord& v = c.v;
    FakeHost& host = c.host;
    v.ToolActive = true;
    v.PointerX = 96;  // centre of tile (64, 32)
    v.PointerY = 48;
    c.input.HoverTick();
    EXPECT_EQ(v.HoveredX, 64);
    EXPECT_EQ(v.HoveredY, 32);
    EXPECT_EQ(host.renders, 1);
    // The fake host draws nothing, so the test sets the mark itself. With the mark set and the
    // tile unchanged, further ticks ask for no frame.
    v.SelectionDrawn = true;  // what the composed frame does

    v.PointerX = 100;  // same tile
    c.input.HoverTick();
    c.input.HoverTick();
    EXPECT_EQ(host.renders, 1);

    v.PointerX = 96 + 64;  // next tile to the right
    c.input.HoverTick();
    EXPECT_EQ(v.HoveredX, 128);
    // Crossing into another tile clears the mark, so the selection counts as not yet drawn at its
    // new place.
    EXPECT_EQ(v.SelectionDrawn, false);
    EXPECT_EQ(host.renders, 2);
}

TEST(Hover, UsesTheViewOriginAndKeepsCutTiles) {
    Controller c;
    world::ViewStateRecord& v = c.v;
    v.ToolActive = true;
    // Differs from both values expected below, so a tick that failed to update the tile would
    // show.
    v.HoveredX = 5;
    v.PointerX = 2;  // top-left corner region of the first cell
    v.PointerY = 2;
    c.input.HoverTick();
    // The point (2, 2) lies in the cell's corner, outside the diamond of tile (0, 0), and belongs
    // to the neighbour up and to the left. Its negative origin is kept, not clamped to 0.
    EXPECT_EQ(v.HoveredX, -32);
    EXPECT_EQ(v.HoveredY, -16);

    v.OriginX = 64;
    v.OriginY = 32;
    // The pointer is relative to the view: 32 + 64 = 96 and 16 + 32 = 48, the centre of tile (64,
    // 32).
    v.PointerX = 32;
    v.PointerY = 16;
    c.input.HoverTick();
    EXPECT_EQ(v.HoveredX, 64);
    EXPECT_EQ(v.HoveredY, 32);
}

TEST(Hover, NothingWithoutToolAndNoFrameDuringDragScroll) {
    Controller c;
    world::ViewStateRecord& v = c.v;
    FakeHost& host = c.host;
    v.PointerX = 96;
    v.PointerY = 48;
    c.input.HoverTick();
    EXPECT_EQ(v.HoveredX, 0);
    EXPECT_EQ(host.renders, 0);

    v.ToolActive = true;
    host.dragging = true;
    c.input.HoverTick();
    EXPECT_EQ(v.HoveredX, 64);  // still tracked
    // The tick leaves composing to ScrollStep, which renders as it moves the view.
    EXPECT_EQ(host.renders, 0);
}

TEST(Hover, ComposesAfterAToolBecomesActiveOnTheSameTile) {
    Controller c;
    world::ViewStateRecord& v = c.v;
    FakeHost& host = c.host;
    v.ToolActive = true;
    v.PointerX = 32;
    v.PointerY = 16;  // tile (0, 0), which is already HoveredX, HoveredY
    c.input.HoverTick();
    // No tile was crossed, so the frame comes from the selection not having been drawn yet.
    EXPECT_EQ(host.renders, 1);
}

// A left click applies the selected tool to the hovered tile, whatever point of the tile the
// pointer is on; without a tool it centres the view on the clicked point.
TEST(Clicks, ApplyTheToolToTheHoveredTile) {
    struct Case {
        std::int32_t tool;
        std::vector<std::string> log;
        bool action;  // an action on the town was tried
    };
    const Case cases[] = {
        {world::kToolNone, {"centre 300,200"}, false},
        {world::kToolConstruct, {}, true},
        {world::kToolRoad, {}, true},
        {world::kToolBlast, {}, true},
        {world::kToolInfo, {"info 128,64"}, false},
    };
    for (const Case& c : cases) {
        Controller controller;
        // Enough money for the blast to be accepted, so the outcomes below do not turn on an empty
        // balance.
        controller.state.Balance = 100000;
        controller.v.Tool = c.tool;
        // The hovered tile is set by hand and the click at (300, 200) lies outside it. An action
        // on (128, 64) therefore shows that tools use the hovered tile, while centring uses the
        // clicked point.
        controller.v.HoveredX = 128;
        controller.v.HoveredY = 64;
        controller.input.ButtonDown(platform::MouseButton::Left, 300, 200);
        EXPECT_EQ(controller.host.log, c.log) << c.tool;
        // Stops the test on a wrong count, because results[0] is read below.
        ASSERT_EQ(controller.host.results.size(), c.action ? 1u : 0u) << c.tool;
        if (c.tool == world::kToolBlast) {
            // Grass costs the blasting price: the explosion goes on the hovered tile.
            EXPECT_TRUE(controller.host.results[0].Accepted);
            EXPECT_EQ(controller.host.results[0].ChangedTiles,
                      (std::vector<world::Tile>{{128, 64}}));
        } else if (c.action) {
            // Nothing is picked in the catalogue and no road shape chosen: refused with a reason.
            EXPECT_FALSE(controller.host.results[0].Accepted);
            EXPECT_FALSE(controller.host.results[0].Refusal.empty());
        }
    }
}

TEST(Clicks, RightButtonDragsUntilReleasedAndNothingWhileDisabled) {
    Controller c;
    c.v.OriginX = 40;
    c.input.ButtonDown(platform::MouseButton::Right, 300, 200);
    EXPECT_TRUE(c.host.dragging);
    EXPECT_EQ(c.v.AnchorX, 300);
    // The press records the view's origin along with the anchor, so the scroll steps start from
    // the current view.
    EXPECT_EQ(c.v.LastOriginX, 40);
    c.input.ButtonUp(platform::MouseButton::Right);
    // The resting cursor is applied before the drag is switched on. On release the drag ends
    // first, then the tool's cursor returns and a frame is composed.
    EXPECT_EQ(c.host.log, (std::vector<std::string>{"cursor SCROLL", "drag on", "drag off",
                                                    "tool cursor", "render"}));

    c.host.log.clear();
    c.input.SetEnabled(false);
    // With no tool, an enabled left click would log a centre call, so an empty log proves that the
    // click was ignored.
    c.v.Tool = world::kToolNone;
    c.input.ButtonDown(platform::MouseButton::Left, 10, 10);
    c.input.ButtonDown(platform::MouseButton::Right, 10, 10);
    c.input.Wheel(0, 1, false);
    EXPECT_TRUE(c.host.log.empty());
}

}  // namespace
}  // namespace input
