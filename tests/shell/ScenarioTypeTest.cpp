// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's type command: text reaches the focused text box of the main window through SDL's
// event queue, in as many text events as it needs, and text_focus reports the box's text.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "GameFixture.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/ScenarioScript.h"
#include "scenario/StateReport.h"
#include "ui/widgets/TextBox.h"

namespace shell::testing {
namespace {

class ScenarioTypeTest : public GameFixture {
protected:
    // Plays a script on the running game; its exit status.
    int Play(const std::string& script) {
        auto parsed = ParseScenario(script);
        EXPECT_TRUE(std::holds_alternative<std::vector<ScenarioStep>>(parsed)) << script;
        if (!std::holds_alternative<std::vector<ScenarioStep>>(parsed)) {
            return -1;
        }
        return ScenarioRunner(*program_, std::get<std::vector<ScenarioStep>>(std::move(parsed)))
            .Run();
    }
};

TEST_F(ScenarioTypeTest, TypedTextReachesTheFocusedTextBox) {
    MainWindow* main = StartGame();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(BuildState(*program_)["text_focus"], nullptr);
    ASSERT_EQ(Play("type Neue Stadt\n"), kScenarioBadLine);  // no text box has the focus

    ui::widgets::TextBox box(main->Window().Root(), {200, 200, 200, 21});
    box.SetMaxLength(40);
    box.Focus();
    // Longer than one text event holds, with characters of two, three and four bytes.
    const std::string name =
        "Saint-\xC3\x89tienne \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 am See";
    EXPECT_EQ(Play("type " + name +
                   "\n"
                   "expect text_focus " +
                   name +
                   "\n"
                   "key BackSpace\n"
                   "key Home\n"
                   "key Delete\n"
                   "type  \n"  // a blank
                   "key P\n"
                   "expect paused false\n"),  // P went to the box, not to the game's pause
              kScenarioOk);
    EXPECT_EQ(box.Text(), " paint-\xC3\x89tienne \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 am Se");
    EXPECT_EQ(BuildState(*program_)["text_focus"], box.Text());

    box.SetVisible(false);
    EXPECT_EQ(BuildState(*program_)["text_focus"], nullptr);
}

}  // namespace
}  // namespace shell::testing
