// SPDX-License-Identifier: GPL-3.0-or-later
// Key names and chords as keys.ini writes them, and the bindings a keys.ini text makes: the
// defaults, a rebinding, unknown names, reserved keys and two commands on one key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/KeyBindings.h"
#include "input/KeyNames.h"

namespace input {
namespace {

namespace keys = platform::keys;

// Checks two layers: chord text, parsed by ParseKeyChord and written back by KeyChordName, and the
// table KeyBindings::Read builds from keys.ini text on top of the defaults. Read puts its
// complaints into the caller's notes vector, while the other lines still take effect. CommandFor
// leads from a chord to a command and KeyOf from a command to its chord, so the tests check a
// change from both sides.
struct ChordCase {
    const char* text;
    KeyChord chord;
    const char* name;  // as KeyChordName writes it back
};

TEST(KeyChordTest, NamesWithModifiersReadAndWriteBack) {
    // A chord lists the key, then Ctrl, Shift and Alt, and flags left out are false. Reading
    // accepts the modifiers in any of the orders tried here, but writing uses one fixed order:
    // Alt+Shift+Ctrl+S comes back as Ctrl+Shift+Alt+S.
    const ChordCase cases[] = {
        {"C", {'C'}, "C"},
        {"c", {'C'}, "C"},
        {"7", {'7'}, "7"},
        {"F1", {keys::F1}, "F1"},
        {"f12", {keys::F1 + 11}, "F12"},
        {"Ctrl+S", {'S', true}, "Ctrl+S"},
        {"shift+F12", {keys::F1 + 11, false, true}, "Shift+F12"},
        {"Alt+Shift+Ctrl+S", {'S', true, true, true}, "Ctrl+Shift+Alt+S"},
        {" Ctrl + O ", {'O', true}, "Ctrl+O"},
        {"PageUp", {keys::PageUp}, "PageUp"},
        {"Keypad 5", {101}, "Keypad 5"},
        {"Space", {keys::Space}, "Space"},
    };
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto chord = ParseKeyChord(c.text);
        ASSERT_TRUE(chord.has_value());
        EXPECT_EQ(*chord, c.chord);
        EXPECT_EQ(KeyChordName(*chord), c.name);
    }
}

TEST(KeyChordTest, UnknownNamesAndBrokenChordsReadAsNothing) {
    // Among the causes: a modifier with no key after it, the same modifier twice, an unknown
    // modifier, a function key past F12 and two letters where one is a key.
    for (const char* text : {"", "Ctrl+", "Nope", "F13", "Ctrl+Ctrl+S", "Meta+S", "+", "Ctrl+Nope",
                             "CC", "Keypad +"}) {
        EXPECT_FALSE(ParseKeyChord(text).has_value()) << text;
    }
}

TEST(KeyChordTest, APressCarriesItsModifiers) {
    EXPECT_EQ(ChordOf(platform::KeyEvent{'S', true, true, false}), (KeyChord{'S', true, true}));
}

TEST(KeyBindingsTest, EveryDefaultKeyRunsItsCommand) {
    const struct {
        const char* key;
        const char* command;
    } defaults[] = {{"C", "Construct"},   {"R", "Road"},      {"B", "Blast"},
                    {"I", "Information"}, {"M", "Map"},       {"J", "Music"},
                    {"D", "Debug"},       {"F1", "About"},    {"Ctrl+S", "Save"},
                    {"Ctrl+L", "Load"},   {"Ctrl+Q", "Exit"}, {"F2", "Finances"},
                    {"P", "Pause"},       {"F12", "Picture"}, {"Shift+F12", "MapPicture"},
                    {"Ctrl+O", "Towns"}};
    const KeyBindings b = KeyBindings::Defaults();
    // A command added to KeyCommands() without a row above fails here, which keeps the table
    // complete.
    ASSERT_EQ(std::size(defaults), KeyCommands().size());
    for (const auto& d : defaults) {
        const KeyCommand* command = b.CommandFor(*ParseKeyChord(d.key));
        ASSERT_NE(command, nullptr) << d.key;
        EXPECT_EQ(command->name, d.command);
    }
    // A key with other modifiers is another key.
    EXPECT_EQ(b.CommandFor({'C', true}), nullptr);
    EXPECT_EQ(b.CommandFor({'S'}), nullptr);
}

TEST(KeyBindingsTest, TheDefaultTextReadsAsTheDefaults) {
    std::vector<std::string> notes;
    const KeyBindings read = KeyBindings::Read(DefaultKeysText(), notes);
    EXPECT_TRUE(notes.empty());
    // Comparing the text lines compares the two tables command by command, and a mismatch prints
    // readable names.
    EXPECT_EQ(read.Lines(), KeyBindings::Defaults().Lines());
    EXPECT_EQ(read.Lines().front(), "Construct: C");
}

TEST(KeyBindingsTest, ARebindingMovesTheCommandAndFreesItsOldKey) {
    std::vector<std::string> notes;
    // The lower-case command name and the spaces around the equals sign are both accepted.
    const KeyBindings b = KeyBindings::Read("[Keys]\nconstruct = Shift+K\n", notes);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(b.CommandFor({'K', false, true})->name, "Construct");
    EXPECT_EQ(b.CommandFor({'C'}), nullptr);
    EXPECT_EQ(b.KeyOf("Road"), (KeyChord{'R'}));  // the others keep theirs
}

TEST(KeyBindingsTest, UnknownCommandsAndKeysAreLeftOutWithANoteAndTheDefaultKept) {
    std::vector<std::string> notes;
    // Teleport is no command, Ctrl+Nope is no key, and Escape is a key that cannot be bound. The
    // notes follow the order of the lines.
    const KeyBindings b =
        KeyBindings::Read("[Keys]\nTeleport=T\nRoad=Ctrl+Nope\nBlast=Escape\n", notes);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_NE(notes[0].find("\"Teleport\""), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("\"Ctrl+Nope\""), std::string::npos) << notes[1];
    EXPECT_NE(notes[2].find("Escape"), std::string::npos) << notes[2];
    EXPECT_EQ(b.CommandFor({'T'}), nullptr);
    EXPECT_EQ(b.KeyOf("Road"), (KeyChord{'R'}));
    EXPECT_EQ(b.KeyOf("Blast"), (KeyChord{'B'}));
    EXPECT_EQ(b.CommandFor({keys::Escape}), nullptr);
}

TEST(KeyBindingsTest, TwoCommandsOnOneKeyTheFirstKeepsIt) {
    std::vector<std::string> notes;
    // Key letters ignore case, so X and x are one chord. The earlier line wins, even though Map
    // may stand before Music in the defaults.
    const KeyBindings b = KeyBindings::Read("[Keys]\nMusic=X\nMap=x\n", notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("Map=x"), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find("Music"), std::string::npos) << notes[0];
    EXPECT_EQ(b.CommandFor({'X'})->name, "Music");
    EXPECT_EQ(b.KeyOf("Map"), (KeyChord{'M'}));  // the refused one keeps its default
}

TEST(KeyBindingsTest, ACommandWhoseDefaultWasTakenIsLeftWithoutAKey) {
    std::vector<std::string> notes;
    // A key given in the text outranks a default: Map takes C, and Construct ends with no key
    // instead of sharing it.
    const KeyBindings b = KeyBindings::Read("[Keys]\nMap=C\n", notes);
    EXPECT_EQ(b.CommandFor({'C'})->name, "Map");
    EXPECT_FALSE(b.KeyOf("Construct").has_value());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("Construct has no key"), std::string::npos) << notes[0];
    EXPECT_EQ(b.Lines().front(), "Construct: (none)");
}

TEST(KeyBindingsTest, AnEmptyValueLeavesTheCommandWithoutAKeyAndOtherSectionsDoNotCount) {
    std::vector<std::string> notes;
    // Q is offered twice, once outside [Keys] and once in a repeated Pause line, and neither
    // counts. The empty first Pause is a valid way to unbind, so it brings no note of its own.
    const KeyBindings b = KeyBindings::Read("[Other]\nRoad=Q\n[Keys]\nPause=\nPause=Q\n", notes);
    EXPECT_FALSE(b.KeyOf("Pause").has_value());
    EXPECT_EQ(b.CommandFor({'Q'}), nullptr);
    EXPECT_EQ(b.CommandFor({'P'}), nullptr);
    ASSERT_EQ(notes.size(), 1u);  // Pause given twice
    EXPECT_NE(notes[0].find("Pause=Q"), std::string::npos) << notes[0];
}

}  // namespace
}  // namespace input
