// SPDX-License-Identifier: GPL-3.0-or-later
// The road palette: buttons from the objects file, exactly one road pressed, RoadClicked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/TestFiles.h"
#include "ui/RoadPaletteWindow.h"
#include "ui/TestCatalogue.h"
#include "ui/UiFixture.h"

using namespace ui_test;
using platform::Rgb;
using ui::RoadPaletteWindow;

namespace {

// Drives the road palette with clicks and checks its buttons against the objects file they were
// loaded from. Open writes that file into a temporary folder, builds the window, hooks a counter
// to its road callback, loads the roads and shows it, in that order. The tests then click through
// Press and read back the latched buttons, the tags and the selected road. Road buttons form one
// exclusive group, while buttons past the file's shape count stay outside it. The names below are
// in button order, so index i goes with the file's key Texture(i + 1).
const char* const kShapes[] = {
    "ROAD_1",          "ROAD_2",           "ROAD_CENTER",  "ROAD_HOOK_NE",
    "ROAD_HOOK_NW",    "ROAD_HOOK_SE",     "ROAD_HOOK_SW", "ROAD_ROUND_BOTTOM",
    "ROAD_ROUND_LEFT", "ROAD_ROUND_RIGHT", "ROAD_ROUND_UP"};

// The window is built from dir and state, so it is declared after them and is destroyed before
// them.
struct RoadPaletteWindowTest : ui_test::UiFixture {
    test_support::TempDir dir;
    world::GameState state;
    std::unique_ptr<RoadPaletteWindow> wnd;
    int clicks = 0;

    // Can be called again within one test: the file is overwritten and a new window takes the
    // place of the old one. The counter is not reset here.
    void Open(const std::string& objectsIni, RoadPaletteWindow::IconLoader icons = {}) {
        dir.Write("Data/Objects.INI", objectsIni);
        wnd = std::make_unique<RoadPaletteWindow>(window.Root(), loop, state, dir.Path(),
                                                  std::move(icons));
        // Hooked up before the load, so a callback raised by the load's own first selection would
        // be counted too.
        wnd->onRoadPicked = [this] { ++clicks; };
        wnd->LoadRoadData();
        wnd->ShowWindow();
    }
    void Press(int index) {
        // (11, 11) is the middle of a 22 by 22 button.
        const platform::Point p = At(wnd->Button(index), 11, 11);
        Click(p.x, p.y);
    }
    // Indexes of the buttons whose Selected is set.
    std::vector<int> Pressed() const {
        // Filled in index order, so a test can compare it with a sorted list. Spare buttons that
        // are latched are included, not just roads.
        std::vector<int> out;
        for (int i = 0; i < RoadPaletteWindow::kButtonCount; ++i) {
            if (wnd->Button(i).Selected()) {
                out.push_back(i);
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(RoadPaletteWindowTest, ElevenRoadButtonsWithIconsAndTheFirstPressed) {
    Open(ObjectsIni("11"));
    // Eleven buttons at a pitch of 23 end at 1 + 23 * 10 + 22 = 253, and one more pixel of border
    // makes 254. In height, 16 + 22 + 1 gives 39.
    ASSERT_EQ(wnd->Bounds().w, 254);
    ASSERT_EQ(wnd->Bounds().h, 39);
    EXPECT_EQ(wnd->ShapeCount(), 11);
    for (int i = 0; i < RoadPaletteWindow::kButtonCount; ++i) {
        SCOPED_TRACE(i);
        const auto& b = wnd->Button(i);
        EXPECT_EQ(b.Bounds(), (platform::Rect{1 + 23 * i, 16, 22, 22}));
        EXPECT_EQ(wnd->Tag(i), kShapes[i]);
        ASSERT_NE(b.Picture(), nullptr);
        EXPECT_EQ(b.Picture()->Width(), 16);
        EXPECT_EQ(b.Picture()->Height(), 16);
        EXPECT_EQ(b.Style(), 1);
        EXPECT_TRUE(b.PictureVisible());
        EXPECT_TRUE(b.CheckButton());
        EXPECT_EQ(b.ColorNormal(), (Rgb{104, 124, 76}));
        EXPECT_EQ(b.ColorLight(), (Rgb{152, 176, 108}));
        EXPECT_EQ(b.ColorDark(), (Rgb{60, 88, 48}));
    }
    EXPECT_EQ(Pressed(), std::vector<int>{0});
    EXPECT_EQ(wnd->Button(0).DrawState(), ui::LineButton::kPressed);
    EXPECT_EQ(wnd->SelectedRoad(), "ROAD_1");
    // The load latches the first road by itself without raising the callback.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(wnd->Objects().ReadRoadPrices().Cost, 250);
    EXPECT_EQ(wnd->Objects().BlastCost(), 75);
}

TEST_F(RoadPaletteWindowTest, PressingAnotherRoadReleasesTheOldOneOnce) {
    Open(ObjectsIni("11"));
    // Index 3 is ROAD_HOOK_NE. Pressing it has to release button 0, and the callback comes once
    // for the change, not once for each of the two buttons.
    Press(3);
    EXPECT_EQ(Pressed(), std::vector<int>{3});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wnd->SelectedRoad(), "ROAD_HOOK_NE");
    EXPECT_EQ(wnd->Button(0).DrawState(), ui::LineButton::kNormal);
    EXPECT_EQ(wnd->Button(3).DrawState(), ui::LineButton::kPressed);

    // The pressed road again: it stays pressed and nothing is raised.
    Press(3);
    EXPECT_EQ(Pressed(), std::vector<int>{3});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wnd->Button(3).DrawState(), ui::LineButton::kPressed);

    Press(10);
    Press(0);
    EXPECT_EQ(Pressed(), std::vector<int>{0});
    // One from button 3, none from its second press, then one each from buttons 10 and 0.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(wnd->SelectedRoad(), "ROAD_1");
}

TEST_F(RoadPaletteWindowTest, SpareButtonsKeepTheirDefaultsAndChangeNothing) {
    // The file still lists eleven textures, so it is TexCount alone that makes buttons 4 to 10
    // spare.
    Open(ObjectsIni("4"));
    EXPECT_EQ(wnd->ShapeCount(), 4);
    for (int i = 4; i < RoadPaletteWindow::kButtonCount; ++i) {
        const auto& b = wnd->Button(i);
        EXPECT_EQ(wnd->Tag(i), "");
        EXPECT_EQ(b.Caption(), "x");
        EXPECT_TRUE(b.CaptionVisible());
        EXPECT_FALSE(b.CheckButton());
        EXPECT_TRUE(b.Visible());
        EXPECT_EQ(b.ColorNormal(), ui::LineButtonProps{}.ColorNormal);
    }
    Press(1);
    ASSERT_EQ(clicks, 1);
    Press(6);  // latches the spare button, raises nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(wnd->Button(6).Selected());
    EXPECT_EQ(wnd->Button(6).DrawState(), ui::LineButton::kPressed);
    // The spare button does not belong to the road group, so latching it leaves road 1 pressed and
    // selected.
    EXPECT_TRUE(wnd->Button(1).Selected());
    EXPECT_EQ(wnd->SelectedRoad(), "ROAD_2");
    Press(6);  // a latched push button ignores clicks
    EXPECT_EQ(clicks, 1);
    // A road press later still releases only the road buttons.
    Press(2);
    EXPECT_EQ(clicks, 2);
    // Road 1 is released by road 2, but the spare button 6 stays latched, because the release
    // passes over buttons that carry no road.
    EXPECT_EQ(Pressed(), (std::vector<int>{2, 6}));
    EXPECT_EQ(wnd->SelectedRoad(), "ROAD_CENTER");
}

TEST_F(RoadPaletteWindowTest, ShapeCountsOutsideThePaletteAreKeptInside) {
    struct Case {
        const char* count;
        int shapes;
        const char* selected;
    };
    // Negative counts and text that is no number become 0, and 40 is cut to the eleven buttons
    // there are. 4294967297 is 2^32 + 1, which wraps to 1 in 32 bits.
    for (const Case& c : {Case{"0", 0, ""}, Case{"-3", 0, ""}, Case{"abc", 0, ""},
                          Case{"40", 11, "ROAD_1"}, Case{"4294967297", 1, "ROAD_1"}}) {
        SCOPED_TRACE(c.count);
        // The counter belongs to the fixture and would carry over from the case before.
        clicks = 0;
        Open(ObjectsIni(c.count));
        EXPECT_EQ(wnd->ShapeCount(), c.shapes);
        EXPECT_EQ(wnd->SelectedRoad(), c.selected);
        // Holds for a count of 0 as well: the first button is latched even when it is a spare one.
        EXPECT_TRUE(wnd->Button(0).Selected());
        Press(5);
        // Button 5 is a road for the count of 40 alone. In the other cases it is spare and its
        // press raises nothing.
        EXPECT_EQ(clicks, c.shapes > 5 ? 1 : 0);
    }
}

TEST_F(RoadPaletteWindowTest, MissingObjectsFileLeavesTheSpareFirstButtonPressed) {
    // Built without Open, which would write an objects file. The folder "nowhere" is never
    // created, so the load finds nothing to read.
    wnd = std::make_unique<RoadPaletteWindow>(window.Root(), loop, state, dir.Path() / "nowhere");
    wnd->LoadRoadData();
    EXPECT_EQ(wnd->ShapeCount(), 0);
    EXPECT_EQ(Pressed(), std::vector<int>{0});
    EXPECT_EQ(wnd->SelectedRoad(), "");
    EXPECT_EQ(wnd->Button(0).DrawState(), ui::LineButton::kPressed);
}

TEST_F(RoadPaletteWindowTest, ShapeWithoutIconStillWorksAndSaysItLacksOne) {
    // The second shape has a name without an icon and the third has an empty name. Both lie within
    // TexCount, so both are road buttons.
    Open("[Road]\nTexCount=3\nTexture1=ROAD_1\nTexture2=NO_SUCH_ROAD\nTexture3=\n");
    EXPECT_EQ(wnd->Tag(1), "NO_SUCH_ROAD");
    EXPECT_EQ(wnd->Button(1).Picture(), nullptr);
    // A road without an icon shows "?", which tells it apart from a spare button's "x".
    EXPECT_EQ(wnd->Button(1).Caption(), "?");
    EXPECT_TRUE(wnd->Button(1).CaptionVisible());
    EXPECT_NE(wnd->Button(1).ToolTip().find("NO_SUCH_ROAD"), std::string::npos);
    EXPECT_TRUE(wnd->Button(1).CheckButton());
    Press(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wnd->SelectedRoad(), "NO_SUCH_ROAD");
    Press(2);  // an empty shape name is still a road button
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Pressed(), std::vector<int>{2});
    // An empty selected road can therefore mean a pressed road with an empty name as well as no
    // road at all. ShapeCount tells the two apart.
    EXPECT_EQ(wnd->SelectedRoad(), "");
}

TEST_F(RoadPaletteWindowTest, IconsOfAnotherSizeAreScaledToSixteen) {
    Open(ObjectsIni("2"), [](std::string_view name) -> std::optional<platform::Surface> {
        // The loader is asked for the shape's name with "W_" in front.
        if (name == "W_ROAD_1") {
            platform::Surface big(32, 24);
            big.Clear({10, 20, 30});
            return big;
        }
        return std::nullopt;
    });
    ASSERT_NE(wnd->Button(0).Picture(), nullptr);
    // 32 by 24 becomes 16 by 16, so the picture fills the square and its proportions are not kept.
    EXPECT_EQ(wnd->Button(0).Picture()->Width(), 16);
    EXPECT_EQ(wnd->Button(0).Picture()->Height(), 16);
    // ROAD_2 gets an icon when no loader is passed. With one, its empty answer is final and
    // nothing else is tried.
    EXPECT_EQ(wnd->Button(1).Picture(), nullptr);
}

TEST_F(RoadPaletteWindowTest, ReloadingStartsAgainFromPlainButtons) {
    Open(ObjectsIni("11"));
    Press(7);
    dir.Write("Data/Objects.INI", ObjectsIni("2"));
    // Loads into the same window. Button 7 was the pressed road and now lies past the count of 2,
    // so its latch, tag and check state all have to go.
    wnd->LoadRoadData();
    EXPECT_EQ(wnd->ShapeCount(), 2);
    EXPECT_EQ(Pressed(), std::vector<int>{0});
    EXPECT_FALSE(wnd->Button(7).CheckButton());
    EXPECT_EQ(wnd->Button(7).Caption(), "x");
    EXPECT_EQ(wnd->Tag(7), "");
}

TEST_F(RoadPaletteWindowTest, EachRoadButtonNamesItsShapeAndThePressedOneReportsAnotherPress) {
    Open(ObjectsIni("11"));
    int pressedAgain = 0;
    wnd->onPressedRoadPicked = [&pressedAgain] { ++pressedAgain; };
    // In the order of kShapes, since the tool tip is looked up by the shape's name.
    const char* const names[] = {"Straight road, north-west to south-east",
                                 "Straight road, south-west to north-east",
                                 "Crossing",
                                 "Curve, north-east",
                                 "Curve, north-west",
                                 "Curve, south-east",
                                 "Curve, south-west",
                                 "Dead end, bottom",
                                 "Dead end, left",
                                 "Dead end, right",
                                 "Dead end, top"};
    for (int i = 0; i < RoadPaletteWindow::kButtonCount; ++i) {
        EXPECT_EQ(wnd->Button(i).ToolTip(), names[i]) << i;
    }
    // A shape without a description is shown by its own name.
    EXPECT_EQ(ui::RoadShapeText("ROAD_SPIRAL"), "ROAD_SPIRAL");

    Press(0);  // already pressed
    // A press on the latched road goes to onPressedRoadPicked instead of onRoadPicked, so one
    // press never raises both.
    EXPECT_EQ(pressedAgain, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Pressed(), std::vector<int>{0});
    Press(2);
    EXPECT_EQ(pressedAgain, 1);
    EXPECT_EQ(clicks, 1);
}
