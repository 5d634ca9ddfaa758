// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the game's commands through the real input path (SDL's event queue): each default
// key, the bindings keys.ini makes, a text box keeping its keys, and the F12 pictures.
#include <functional>

#include "GameFixture.h"
#include "input/KeyBindings.h"
#include "platform/SyntheticInput.h"
#include "platform/Window.h"
#include "support/GoldenImage.h"
#include "ui/widgets/MultiLineTextBox.h"

namespace shell::testing {
namespace {

// Starts a real game, sends it key chords and checks what changed in the tool, the windows, the
// ticker, the sounds or the pictures. A parameterised test covers the default key of each listed
// command, and the others cover rebinding, typing into a text box and saving pictures. Anything
// the program reads at its start, such as keys.ini or the pictures folder, has to be in place
// before Start() is called. Press() returns after the timed steps have run, so a test can check
// the outcome on its next line.
class HotkeysTest : public GameFixture {
protected:
    // Called by each test rather than from SetUp, which leaves room to write keys.ini or set
    // picturesDir_ first.
    void Start() {
        main_ = StartGame(0);
        ASSERT_NE(main_, nullptr);
    }
    // A key pressed as a player presses it, with what it starts run to its end.
    void Press(const std::string& chord) {
        // The callback handles the queued input and then runs the flashes and pauses it set off.
        // Without Settle() a toolbar command could still be under way when the test looks at its
        // result.
        ASSERT_TRUE(platform::PostKeyPress(main_->Window(), chord, [this] {
            program_->Loop().ProcessPending();
            Settle();
        })) << chord;
    }
    std::filesystem::path KeysFile() const { return SettingsFile().parent_path() / "keys.ini"; }
    void WriteKeysFile(const std::string& text) {
        // An output stream creates no folders, and before the first start the settings folder may
        // not exist yet.
        std::filesystem::create_directories(KeysFile().parent_path());
        // Binary mode keeps the line ends as given, so the file can later be compared byte for
        // byte. The temporary stream closes at the end of the statement, before a program reads
        // the file.
        std::ofstream(KeysFile(), std::ios::binary) << text;
    }
    std::int32_t Tool() const { return main_->State().ViewState.Tool; }
    bool Shown(const char* window) const {
        return main_->FloatingWindows().Find(window)->Visible();
    }
    std::string TickerText() const {
        std::string all;
        for (const std::string& line : main_->TickerLines()) {
            all += line + "\n";
        }
        return all;
    }

    // Must be taken again from StartGame() after program_ is reset.
    MainWindow* main_ = nullptr;
};

struct KeyCase {
    const char* key;
    const char* command;
    bool button;  // a toolbar command: the click's sound plays
    // Gets the program as well as the main window, because About is seen in the launcher.
    std::function<bool(const MainWindow&, const Program&)> ran;
    // GoogleTest finds this by argument-dependent lookup and prints the key for a failing case
    // instead of the bytes of the struct.
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key; }
};

class DefaultKeyTest : public HotkeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DefaultKeyTest, RunsItsCommandAsTheButtonWould) {
    const KeyCase& c = GetParam();
    Start();
    // Checked before the press, so a wrong binding is told apart from a command that does not run.
    ASSERT_EQ(main_->Keys().KeyOf(c.command), input::ParseKeyChord(c.key));
    Press(c.key);
    EXPECT_TRUE(c.ran(*main_, *program_)) << c.key << " did not run " << c.command;
    const auto& sounds = main_->PlayedSounds();
    // Compares in both directions: a toolbar command must have played BEEP, and the others, such
    // as F2 or P, must not have.
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "BEEP") != sounds.end(), c.button);
}

// The tool in the world and the pressed button are separate state, so both have to agree.
bool ToolIs(const MainWindow& m, std::int32_t tool, const char* button) {
    return m.State().ViewState.Tool == tool && m.Toolbar().ButtonSelected(button);
}
bool WindowShown(const MainWindow& m, const char* name) {
    return m.FloatingWindows().Find(name)->Visible();
}

// Every row runs in a fresh game, so no tool, window or sound carries over. The test's name comes
// from the command because a key such as "Ctrl+S" holds a character that test names do not allow.
INSTANTIATE_TEST_SUITE_P(
    EachDefault, DefaultKeyTest,
    ::testing::Values(
        KeyCase{"C", "Construct", true,
                [](const MainWindow& m, const Program&) {
                    return ToolIs(m, world::kToolConstruct, "CONSTRUCT") &&
                           WindowShown(m, "WndBuildings");
                }},
        KeyCase{"R", "Road", true,
                [](const MainWindow& m, const Program&) {
                    return ToolIs(m, world::kToolRoad, "ROAD");
                }},
        KeyCase{"B", "Blast", true,
                [](const MainWindow& m, const Program&) {
                    return ToolIs(m, world::kToolBlast, "BLAST");
                }},
        KeyCase{"I", "Information", true,
                [](const MainWindow& m, const Program&) {
                    return ToolIs(m, world::kToolInfo, "INFO");
                }},
        KeyCase{"M", "Map", true,
                [](const MainWindow& m, const Program&) { return WindowShown(m, "WndMap"); }},
        KeyCase{"J", "Music", true,
                [](const MainWindow& m, const Program&) { return WindowShown(m, "WndMusic"); }},
        KeyCase{"D", "Debug", true,
                [](const MainWindow& m, const Program&) { return WindowShown(m, "WndDebug"); }},
        KeyCase{"F1", "About", true,
                [](const MainWindow&, const Program& p) {
                    // The pointer is tested first, so a launcher that did not come up fails the
                    // case instead of crashing it.
                    return p.Splash() != nullptr && p.Splash()->GetMode() == Launcher::Mode::About;
                }},
        KeyCase{"Ctrl+S", "Save", true,
                [](const MainWindow& m, const Program&) { return m.SavesDone() == 1; }},
        KeyCase{"Ctrl+L", "Load", true,
                [](const MainWindow& m, const Program&) { return m.LoadsDone() == 1; }},
        KeyCase{"Ctrl+Q", "Exit", true,
                [](const MainWindow& m, const Program&) { return m.Unloading(); }},
        KeyCase{"F2", "Finances", false,
                [](const MainWindow& m, const Program&) { return WindowShown(m, "WndFinances"); }},
        KeyCase{"P", "Pause", false,
                [](const MainWindow& m, const Program&) { return m.State().Clock.Paused; }},
        KeyCase{"F12", "Picture", false,
                [](const MainWindow& m, const Program&) { return m.Pictures().size() == 1; }},
        KeyCase{"Shift+F12", "MapPicture", false,
                [](const MainWindow& m, const Program&) { return m.Pictures().size() == 1; }}),
    [](const auto& info) { return std::string(info.param.command); });

// The second C undoes both the tool and its window. With no tool left, Shift+C would select it
// again if the modifier were ignored.
TEST_F(HotkeysTest, AToolKeyAgainDropsTheToolAsASecondClickDoes) {
    Start();
    Press("C");
    Press("C");
    EXPECT_EQ(Tool(), world::kToolNone);
    EXPECT_FALSE(main_->Toolbar().ButtonSelected("CONSTRUCT"));
    EXPECT_FALSE(Shown("WndBuildings"));
    Press("Shift+C");  // another key: nothing
    EXPECT_EQ(Tool(), world::kToolNone);
}

TEST_F(HotkeysTest, TheButtonsTooltipsNameTheirKeys) {
    Start();
    const ui::Toolbar& bar = main_->Toolbar();
    std::map<std::string, std::string> tips;
    // Entries count from 1, so the loop includes EntryCount() itself.
    for (int i = 1; i <= bar.EntryCount(); ++i) {
        tips[bar.EntryKey(i)] = bar.Entry(i).ToolTip();
    }
    EXPECT_EQ(tips["CONSTRUCT"], "Construct Buildings (C)");
    EXPECT_EQ(tips["SAVE"], "Save Map (Ctrl+S)");
    EXPECT_EQ(tips["ABOUT"], "About Tolvane (F1)");
}

TEST_F(HotkeysTest, KeysFileIsWrittenWithTheDefaultsOnFirstUseAndNeverReplaced) {
    Start();
    EXPECT_EQ(test_support::ReadFile(KeysFile()).value_or("<none>"), input::DefaultKeysText());
    EXPECT_TRUE(main_->TickerLines().empty());

    // The player's file stays as the player left it, even one the game cannot use.
    program_.reset();
    const std::string mine = "[Keys]\nConstruct=Nope\n";
    WriteKeysFile(mine);
    // StartGame() makes a new program only when there is none, hence the reset above. The settings
    // folder is the same one, so this start meets the edited file.
    main_ = StartGame(0);
    ASSERT_NE(main_, nullptr);
    EXPECT_EQ(test_support::ReadFile(KeysFile()).value_or("<none>"), mine);
    // "Nope" is no key, so Construct falls back to its default.
    EXPECT_EQ(main_->Keys().KeyOf("Construct"), input::ParseKeyChord("C"));
}

TEST_F(HotkeysTest, KeysFileRebindsLeavesOutUnknownNamesAndKeepsTheFirstOfTwoOnOneKey) {
    // Construct moves from C to X. Teleport is no command and Ctrl+Nope no key, so both lines are
    // reported. Blast=x means the same key as X, which the earlier Construct line already holds,
    // so Blast stays on B.
    WriteKeysFile("[Keys]\nConstruct=X\nTeleport=T\nRoad=Ctrl+Nope\nBlast=x\n");
    Start();
    const std::string ticker = TickerText();
    EXPECT_NE(ticker.find("\"Teleport\""), std::string::npos) << ticker;
    EXPECT_NE(ticker.find("\"Ctrl+Nope\""), std::string::npos) << ticker;
    EXPECT_NE(ticker.find("Blast=x left out, X already runs Construct"), std::string::npos)
        << ticker;
    EXPECT_EQ(main_->StatusBar().Text(), main_->TickerLines().back());

    // Each press starts from the tool the one before left. X, R and B must each change it, while C
    // and T must leave Blast selected, which shows that neither runs anything.
    Press("X");
    EXPECT_EQ(Tool(), world::kToolConstruct);
    Press("R");  // Road kept its default
    EXPECT_EQ(Tool(), world::kToolRoad);
    Press("B");  // and so did Blast
    EXPECT_EQ(Tool(), world::kToolBlast);
    Press("C");  // no longer a key of Construct's
    EXPECT_EQ(Tool(), world::kToolBlast);
    Press("T");
    EXPECT_EQ(Tool(), world::kToolBlast);
}

TEST_F(HotkeysTest, KeysTypedIntoATextBoxRunNoCommand) {
    Start();
    ui::widgets::MultiLineTextBox box(main_->Window().Root(), {200, 200, 200, 60});
    box.SetReadOnly(false);
    box.Focus();
    // Without the focus the keys below would run as commands and the test would prove nothing
    // about text boxes.
    ASSERT_TRUE(main_->TextInputHasFocus());
    for (const char* key : {"C", "M", "P", "Ctrl+S", "F12", "Escape"}) {
        Press(key);
    }
    // Only the three plain letters type anything, in lower case as Shift is not held. Ctrl+S, F12
    // and Escape add no text and still run no command.
    EXPECT_EQ(box.Text(), "cmp");
    EXPECT_EQ(Tool(), world::kToolNone);
    EXPECT_FALSE(Shown("WndMap"));
    EXPECT_FALSE(main_->State().Clock.Paused);
    EXPECT_EQ(main_->SavesDone(), 0);
    EXPECT_TRUE(main_->Pictures().empty());
    // No key pressed here opens WndRoads, so it has been open since the start, and an Escape that
    // reached the game would have hidden it.
    EXPECT_TRUE(Shown("WndRoads"));  // Esc closed nothing

    // A box one cannot write in keeps no keys.
    box.SetReadOnly(true);
    Press("C");
    EXPECT_EQ(Tool(), world::kToolConstruct);
}

TEST_F(HotkeysTest, PicturesOfTheWindowAndTheWholeMapInOneSecondNeverOverwrite) {
    Start();
    // A clock that stands still gives both pictures the same second, which forces the second one
    // to find another name.
    main_->SetPictureClock([] { return std::time_t{1'800'000'000}; });
    main_->Window().Present();
    // Cloned because the window goes on drawing into its own frame.
    const platform::Surface shown = main_->Window().Frame().Clone();  // before the ticker's line
    Press("F12");
    ASSERT_EQ(main_->Pictures().size(), 1u);
    const auto first = main_->Pictures()[0];
    const std::string firstBytes = test_support::ReadFile(first).value_or("");
    EXPECT_EQ(first.parent_path(), config_.Path() / "pictures" / "Tolvane");
    // No difference means the picture shows the window as it was before the key, without the
    // message that reports the saving.
    EXPECT_EQ(test_support::PictureDifference(*platform::Surface::LoadFile(first.string()), shown),
              std::nullopt);
    EXPECT_EQ(main_->TickerLines().back(), "Picture saved: " + first.string());

    Press("Shift+F12");
    ASSERT_EQ(main_->Pictures().size(), 2u);
    const auto second = main_->Pictures()[1];
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.filename().string().ends_with(" (2).png")) << second;
    const auto map = platform::Surface::LoadFile(second.string());
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->Width(), 1280);
    EXPECT_EQ(map->Height(), 640);
    EXPECT_EQ(test_support::ReadFile(first).value_or(""), firstBytes);  // the first untouched
}

TEST_F(HotkeysTest, APictureThatCannotBeWrittenIsToldAndTheGameGoesOn) {
    // The pictures folder is a file: no "Tolvane" folder can be made in it.
    picturesDir_ = config_.Path() / "not-a-folder";
    // Has to happen before Start(), since MakeProgram() hands the folder to the program in its
    // options.
    std::ofstream(picturesDir_) << "x";
    Start();
    Press("F12");
    EXPECT_TRUE(main_->Pictures().empty());
    ASSERT_FALSE(main_->TickerLines().empty());
    EXPECT_TRUE(main_->TickerLines().back().starts_with("No picture saved: ")) << TickerText();
    Press("C");
    EXPECT_EQ(Tool(), world::kToolConstruct);
}

TEST_F(HotkeysTest, TheAboutWindowListsTheKeysInForce) {
    // Plain M stays with Map: the modifiers are part of the chord, so the two do not clash.
    WriteKeysFile("[Keys]\nMusic=Ctrl+Shift+M\n");
    Start();
    Press("F1");
    ASSERT_NE(program_->Splash(), nullptr);
    const auto lines = program_->Splash()->KeyLines();
    // One line for each command. This one is an assertion that stops the test, because lines[0] is
    // read next.
    ASSERT_EQ(lines.size(), input::KeyCommands().size());
    EXPECT_EQ(lines[0], "Construct: C");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Music: Ctrl+Shift+M"), lines.end());
}

}  // namespace
}  // namespace shell::testing
