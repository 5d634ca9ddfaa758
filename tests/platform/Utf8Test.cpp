// SPDX-License-Identifier: GPL-3.0-or-later
// Whole characters in UTF-8 text: stepping, counting, cleaning typed text, and cutting text into
// the pieces of SDL's text events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SyntheticInput.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

const std::string kEuro = "\xE2\x82\xAC";      // three bytes
const std::string kFace = "\xF0\x9F\x98\x80";  // four bytes

TEST(Utf8, StepsOverWholeCharactersBothWays) {
    const std::string s = "a\xC3\xA9" + kEuro + kFace + "z";
    const std::vector<std::size_t> starts = {0, 1, 3, 6, 10, 11};
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        EXPECT_EQ(NextCharacter(s, starts[i]), starts[i + 1]) << i;
        EXPECT_EQ(PreviousCharacter(s, starts[i + 1]), starts[i]) << i;
    }
    EXPECT_EQ(NextCharacter(s, s.size()), s.size());
    EXPECT_EQ(PreviousCharacter(s, 0), 0u);
    EXPECT_EQ(CharacterCount(s), 5);
    EXPECT_EQ(AfterCharacters(s, 3), 6u);
    EXPECT_EQ(AfterCharacters(s, 99), s.size());
}

TEST(Utf8, BrokenBytesCountAsCharactersOfTheirOwn) {
    // A lone continuation byte, a cut sequence, an overlong form and a surrogate.
    const std::string s = std::string("\x80") + "\xE2\x82" + "\xC0\xAF" + "\xED\xA0\x80" + "x";
    EXPECT_EQ(CharacterCount(s), 9);
    EXPECT_EQ(PreviousCharacter(s, s.size()), s.size() - 1);
    EXPECT_EQ(PreviousCharacter(s, 3), 2u);  // inside the cut sequence: one byte back
}

TEST(Utf8, OneLineTextKeepsTextAndDropsBreaksControlsAndBrokenBytes) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Neue Stadt", "Neue Stadt"},
        {"Z\xC3\xBCrich " + kEuro + kFace, "Z\xC3\xBCrich " + kEuro + kFace},
        {"two\r\nlines\n", "twolines"},
        {"tab\there\x1B\x7F", "tabhere"},
        {"c1\xC2\x85next\xE2\x80\xA8sep", "c1nextsep"},  // NEL and the line separator
        {"cut\xE2\x82", "cut"},
        {"\xFFok\xC0\xAF", "ok"},
        {std::string("nul\0byte", 8), "nulbyte"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLineText(c.in), c.out) << c.in;
}

TEST(Utf8, TextEventsHoldWholeCharactersOnly) {
    struct Case {
        std::string text;
        std::size_t room;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"", 31, {}},
        {"abcdef", 4, {"abcd", "ef"}},
        {"ab\xC3\xA9"
         "cd",
         3,
         {"ab",
          "\xC3\xA9"
          "c",
          "d"}},
        {kFace + kFace + kFace, 9, {kFace + kFace, kFace}},
        {kEuro + "x", 2, {kEuro, "x"}},  // a character longer than the room goes whole
        {std::string(30, 'a') + kEuro, 31, {std::string(30, 'a'), kEuro}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTextEvents(c.text, c.room), c.pieces) << c.text << " in " << c.room;
}

}  // namespace
}  // namespace platform
