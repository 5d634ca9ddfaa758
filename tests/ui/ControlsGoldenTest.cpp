// SPDX-License-Identifier: GPL-3.0-or-later
// Golden images of the drawn controls, compared pixel for pixel. Run with
// TOLVANE_UPDATE_GOLDEN=1 to write them anew into tests/ui/golden/.
#include <gtest/gtest.h>

#include <optional>

#include "UiFixture.h"
#include "platform/Timer.h"
#include "ui/MessageWindow.h"
#include "ui/StatusBar.h"
#include "ui/ToolWindow.h"
#include "ui/Toolbar.h"

namespace {

// Each test builds one control under the window's root panel, brings it to a fixed state and
// compares a snapshot with a named golden image. The snapshot includes child panels and takes its
// size from the control, so a resize has to come before it.
struct GoldenTest : ui_test::UiFixture {};

TEST_F(GoldenTest, Toolbar) {
    ui::Toolbar bar(Root(), loop, 300);
    ui::BuildToolbar(bar);
    ASSERT_EQ(bar.EntryCount(), 14);
    ASSERT_NE(bar.Entry(1).Picture(), nullptr) << "the TLB_ icons are missing";
    bar.ButtonClick("ROAD", true);  // a selected tool, sunken
    const platform::Point load = Centre(bar.Entry(2));
    window.DispatchMouseMove(load.x, load.y);  // a hovered button, raised
    ExpectGolden(Snapshot(bar), "toolbar");
}

TEST_F(GoldenTest, ToolWindowFrameAtRestAndDuringTheFlash) {
    ui::ToolWindow w(Root(), loop, ui::tool_windows::kInfo);
    std::optional<platform::Surface> flashing;
    // The probe fires once, at 150 ms, to catch the flash; its next tick at 300 ms lies beyond the
    // 200 ms advanced below.
    platform::Timer probe(loop, 150, [&] {
        if (!flashing)
            flashing = Snapshot(w);
    });
    probe.SetEnabled(true);
    w.ShowWindow();
    loop.AdvanceBy(200);
    probe.SetEnabled(false);
    ASSERT_TRUE(flashing);
    ExpectGolden(*flashing, "toolwindow_flash");
    ExpectGolden(Snapshot(w), "toolwindow");
}

TEST_F(GoldenTest, MessageWindowWithTwoLines) {
    ui::MessageWindow box(Root(), loop);
    box.SetMessage("There is not enough money in the\r\nbank to construct this building.");
    box.ShowWindow();
    ExpectGolden(Snapshot(box), "msgbox_two_lines");
}

TEST_F(GoldenTest, StatusBarWithANegativeBalance) {
    world::GameState world;
    ui::StatusBar bar(Root(), world, 640);
    world.Balance = -1500;
    // The bar was built before the balance changed, so it has to read the world again.
    bar.Refresh();
    bar.Resize(640, 18);
    ExpectGolden(Snapshot(bar), "statusbar_negative");
}

}  // namespace
