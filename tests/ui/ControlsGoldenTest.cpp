// Golden images of the drawn controls, compared pixel for pixel. Run with
// TOLVANE_UPDATE_GOLDEN=1 to write them anew into tests/ui/golden/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ControlsFixture.h"
#include "platform/Timer.h"
#include "ui/StatusBar.h"
#include "ui/ToolWindow.h"
#include "ui/Toolbar.h"
#include "ui/WndMsgBox.h"

namespace {

bool Updating() {
    const char* v = std::getenv("TOLVANE_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

void ExpectGolden(const platform::Surface& actual, const std::string& name) {
    const std::string path = std::string(TOLVANE_SOURCE_DIR) + "/tests/ui/golden/" + name + ".png";
    if (Updating()) {
        ASSERT_TRUE(actual.SavePng(path)) << path;
        return;
    }
    const std::optional<platform::Surface> golden = platform::Surface::LoadFile(path);
    ASSERT_TRUE(golden) << "no golden image " << path << " (run with TOLVANE_UPDATE_GOLDEN=1)";
    const std::string saved = std::string(TOLVANE_BINARY_DIR) + "/" + name + ".actual.png";
    ASSERT_EQ(golden->Width(), actual.Width()) << name;
    ASSERT_EQ(golden->Height(), actual.Height()) << name;
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (golden->GetPixel(x, y) != actual.GetPixel(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing > 0)
        actual.SavePng(saved);
    EXPECT_EQ(differing, 0) << name << ": first difference at " << firstX << "," << firstY
                            << "; the picture drawn is in " << saved;
}

struct GoldenTest : controls_test::ControlsFixture {};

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
    platform::Timer probe(loop, 150, [&] {
        if (!flashing)
            flashing = Snapshot(w);
    });
    probe.SetEnabled(true);
    w.ShowWindow();
    probe.SetEnabled(false);
    ASSERT_TRUE(flashing);
    ExpectGolden(*flashing, "toolwindow_flash");
    ExpectGolden(Snapshot(w), "toolwindow");
}

TEST_F(GoldenTest, MessageWindowWithTwoLines) {
    ui::WndMsgBox box(Root(), loop);
    box.SetMessage("There is not enough money in the\r\nbank to construct this building.");
    box.ShowWindow();
    ExpectGolden(Snapshot(box), "msgbox_two_lines");
}

TEST_F(GoldenTest, StatusBarWithANegativeBalance) {
    world::GameState world;
    ui::StatusBar bar(Root(), world, 640);
    world.Balance = -1500;
    bar.Refresh();
    bar.Resize(640, 18);
    ExpectGolden(Snapshot(bar), "statusbar_negative");
}

}  // namespace
