// SPDX-License-Identifier: GPL-3.0-or-later
// The map overview on the MAP button, the mouse wheel over the map, and the road palette's
// pressed button taking up the road tool.
#include <limits>

#include "GameFixture.h"
#include "platform/Window.h"

namespace shell::testing {
namespace {

class OverviewAndWheelTest : public GameFixture {
protected:
    void SetUp() override {
        main_ = StartGame(0);
        ASSERT_NE(main_, nullptr);
    }
    platform::Window& Window() { return main_->Window(); }
    world::ViewStateRecord& View() { return main_->State().ViewState; }
    void Click(int x, int y) {
        Window().DispatchMouseDown(platform::MouseButton::Left, x, y);
        Window().DispatchMouseUp(platform::MouseButton::Left, x, y);
    }
    const platform::Panel& Overview() const { return *main_->FloatingWindows().Find("WndMap"); }

    MainWindow* main_ = nullptr;
};

TEST_F(OverviewAndWheelTest, TheMapButtonOpensAndClosesTheOverviewAndEscHidesIt) {
    EXPECT_FALSE(Overview().Visible());
    Click(91, 13);
    EXPECT_TRUE(Overview().Visible());
    Click(91, 13);
    EXPECT_FALSE(Overview().Visible());
    Click(91, 13);
    Window().DispatchKeyPress(27);
    EXPECT_FALSE(Overview().Visible());
}

TEST_F(OverviewAndWheelTest, APressOrDragInTheOverviewCentresTheViewClamped) {
    Click(91, 13);
    const platform::Point at = Overview().WindowPosition();
    const platform::Rect pic = ui::MapOverviewWindow::kPicture;
    // Overview pixel (100, 40) is map pixel (804, 324): the view's middle goes there.
    Window().DispatchMouseDown(platform::MouseButton::Left, at.x + pic.x + 100, at.y + pic.y + 40);
    EXPECT_EQ(View().OriginX, 804 - 320);
    EXPECT_EQ(View().OriginY, 324 - 227);
    // Dragged past the picture's bottom-right corner: the view stops at the map's corner.
    Window().DispatchMouseMove(at.x + pic.x + 400, at.y + pic.y + 300);
    EXPECT_EQ(View().OriginX, 640);
    EXPECT_EQ(View().OriginY, 186);
    Window().DispatchMouseUp(platform::MouseButton::Left, at.x + pic.x + 400, at.y + pic.y + 300);
    // A press on the caption drags the window instead.
    Window().DispatchMouseDown(platform::MouseButton::Left, at.x + 80, at.y + 5);
    Window().DispatchMouseUp(platform::MouseButton::Left, at.x + 80, at.y + 5);
    EXPECT_EQ(View().OriginX, 640);
}

TEST_F(OverviewAndWheelTest, TheWheelScrollsTheMapByTheArrowStepClamped) {
    struct Case {
        int startX, startY, dx, dy;
        bool shift;
        int OriginX, OriginY;
    };
    const Case cases[] = {
        {100, 100, 0, 1, false, 100, 90},    // away from the player: up
        {100, 100, 0, -2, false, 100, 120},  // towards: down, a step per notch
        {100, 100, 0, 1, true, 90, 100},     // with Shift: left
        {100, 100, 0, -1, true, 110, 100},   // with Shift: right
        {100, 100, 1, 0, false, 110, 100},   // a sideways wheel to the right
        {5, 5, 0, 1, false, 5, 0},           // clamped like the arrow keys
        {635, 180, 0, -3, true, 640, 180},
        // Turns far beyond any wheel (a driver's or a synthetic event's) still scroll the way
        // they point, to the map's edge, with no overflow.
        {100, 100, 0, std::numeric_limits<int>::min(), false, 100, 186},
        {100, 100, 0, std::numeric_limits<int>::max(), false, 100, 0},
        {100, 100, 0, std::numeric_limits<int>::min(), true, 640, 100},
        {100, 100, 0, std::numeric_limits<int>::max(), true, 0, 100},
        {100, 100, std::numeric_limits<int>::min(), 0, false, 0, 100},
        {100, 100, std::numeric_limits<int>::max(), 0, false, 640, 100},
    };
    for (const Case& c : cases) {
        View().OriginX = c.startX;
        View().OriginY = c.startY;
        Window().DispatchMouseWheel(300, 200, c.dx, c.dy, c.shift);
        EXPECT_EQ(View().OriginX, c.OriginX) << c.startX << "," << c.dy << "," << c.shift;
        EXPECT_EQ(View().OriginY, c.OriginY) << c.startY << "," << c.dy << "," << c.shift;
    }
}

TEST_F(OverviewAndWheelTest, TheWheelLeavesTheMapAloneOverAWindowAndDuringADragScroll) {
    View().OriginY = 100;
    Click(251, 13);  // the debug window, at (6, 300)
    Window().DispatchMouseWheel(50, 350, 0, 1, false);
    EXPECT_EQ(View().OriginY, 100);
    Window().DispatchMouseDown(platform::MouseButton::Right, 300, 200);
    Window().DispatchMouseWheel(300, 200, 0, 1, false);
    EXPECT_EQ(View().OriginY, 100);
    Window().DispatchMouseUp(platform::MouseButton::Right, 300, 200);
}

TEST_F(OverviewAndWheelTest, ThePressedRoadTakesUpTheRoadToolFromAnotherTool) {
    Click(171, 13);  // BLAST
    ASSERT_EQ(View().Tool, world::kToolBlast);
    Click(384 + 1 + 11, 27 + 16 + 11);  // the road palette's pressed first button
    EXPECT_EQ(View().Tool, world::kToolRoad);
    EXPECT_TRUE(main_->Toolbar().ButtonSelected("ROAD"));
    EXPECT_FALSE(main_->Toolbar().ButtonSelected("BLAST"));
    EXPECT_EQ(main_->AppliedCursor(), "CURSOR_ROAD");
    EXPECT_EQ(main_->State().SelectedRoad, "ROAD_1");
}

}  // namespace
}  // namespace shell::testing
