// SPDX-License-Identifier: GPL-3.0-or-later
// Town names: which the player may type, which two are one town, and their file names.
#include <gtest/gtest.h>

#include <string>

#include "store/TownNames.h"

namespace {

// Checks the rules for town names through four functions that work on strings alone, with no
// folder or store involved. A name is first judged usable or refused with a reason, then compared
// and ordered without regard to letter case, and last turned into a file name and back. The file
// name tests belong together: one shows that encoding loses nothing, the other that decoding
// accepts no spelling but the one encoding gives.
struct NameCase {
    std::string name;
    bool usable;
    std::string why;  // a word the refusal must hold
};

TEST(TownNames, UsableAndRefusedNames) {
    // Both strings sit exactly on the limit of 40 characters, one in 40 bytes and the other in 80.
    // One more character makes either fail, so the limit counts characters and not bytes.
    const std::string forty(40, 'a');
    const std::string fortyAccented = [] {
        std::string s;
        for (int i = 0; i < 40; ++i) {
            s += "é";
        }
        return s;
    }();
    // The string with the NUL is built with its length, 5, because a plain literal would end at
    // the NUL and turn into the usable name "Nul".
    const NameCase cases[] = {
        {"Åby", true, ""},
        {"東京", true, ""},
        {"Zürich am See", true, ""},
        {"Ελλάδα", true, ""},
        {"a", true, ""},
        {"Town 2: the return?", true, ""},
        {"100% <fun> | \"yes\" * \\", true, ""},
        {"dots.in.the.middle.", true, ""},
        {forty, true, ""},
        {fortyAccented, true, ""},  // 80 bytes, 40 characters
        {"", false, "Type a name"},
        {"   ", false, "Type a name"},
        {forty + "b", false, "at most 40 characters"},
        {fortyAccented + "é", false, "at most 40 characters"},
        {"North/South", false, "\"/\""},
        {"/", false, "\"/\""},
        {".hidden", false, "begin with \".\""},
        {"..", false, "begin with \".\""},
        {" Lead", false, "begin or end with a space"},
        {"Trail ", false, "begin or end with a space"},
        {"\xC2\xA0Nbsp", false, "begin or end with a space"},
        {"Ideographic\xE3\x80\x80", false, "begin or end with a space"},
        {"Tab\there", false, "control characters"},
        {"Line\nbreak", false, "control characters"},
        {std::string("Nul\0x", 5), false, "control characters"},
        {"Del\x7F", false, "control characters"},
        {"C1\xC2\x85next", false, "control characters"},
        {"Bad\xFF", false, "UTF-8"},
        {"Cut\xC3", false, "UTF-8"},
        {"Overlong\xC0\xAF", false, "UTF-8"},
        {"Surrogate\xED\xA0\x80", false, "UTF-8"},
        {"Beyond\xF4\x90\x80\x80", false, "UTF-8"},
    };
    for (const NameCase& c : cases) {
        const std::optional<std::string> problem = store::TownNameProblem(c.name);
        EXPECT_EQ(!problem.has_value(), c.usable)
            << "\"" << c.name << "\": " << problem.value_or("");
        // For a usable name that is wrongly refused, the empty word is found in any text, so only
        // the check above fails and prints the reason.
        if (problem) {
            EXPECT_NE(problem->find(c.why), std::string::npos) << c.name << ": " << *problem;
        }
    }
}

TEST(TownNames, SameNameWithoutRegardToLetterCase) {
    EXPECT_TRUE(store::SameTownName("Åby", "åBY"));
    EXPECT_TRUE(store::SameTownName("ÉCOLE", "école"));
    EXPECT_TRUE(store::SameTownName("Straße", "STRAßE"));
    // The small sigma at the end of a word is a letter of its own, so lowering the capital one is
    // not enough to make these two equal.
    EXPECT_TRUE(store::SameTownName("ΟΔΟΣ", "οδος"));
    EXPECT_TRUE(store::SameTownName("οδός", "ΟΔΌΣ"));
    EXPECT_TRUE(store::SameTownName("Москва", "МОСКВА"));
    EXPECT_TRUE(store::SameTownName("東京", "東京"));
    // Letter case is ignored but accents count, so these are two towns.
    EXPECT_FALSE(store::SameTownName("Åby", "Aby"));
    EXPECT_FALSE(store::SameTownName("école", "ecole"));
    EXPECT_FALSE(store::SameTownName("Town", "Town "));
    // Text that is not UTF-8 has no letter case to ignore and matches only byte for byte, as the
    // next line shows.
    EXPECT_FALSE(store::SameTownName("Bad\xFF", "bad\xFF"));
    EXPECT_TRUE(store::SameTownName("Bad\xFF", "Bad\xFF"));
}

TEST(TownNames, OrderIgnoresLetterCase) {
    EXPECT_TRUE(store::TownNameBefore("apple", "Banana"));
    EXPECT_TRUE(store::TownNameBefore("Apple", "banana"));
    // The first letters are equal without regard to case, so the second ones decide.
    EXPECT_TRUE(store::TownNameBefore("Éa", "éb"));
    // Names that differ only in case may go in either order or count as equal, but each cannot
    // come before the other, or sorting with this function would be undefined.
    EXPECT_FALSE(store::TownNameBefore("b", "B") && store::TownNameBefore("B", "b"));
}

TEST(TownNames, FileNamesRoundTrip) {
    EXPECT_EQ(store::TownFileName("Åby"), "Åby.mdb");
    // The escape sign is itself escaped, or a name holding "%25" could not be told from an escaped
    // "%".
    EXPECT_EQ(store::TownFileName("100%"), "100%25.mdb");
    EXPECT_EQ(store::TownFileName("Part 2: A|B"), "Part 2%3A A%7CB.mdb");
    EXPECT_EQ(store::TownFileName("a\\b*c?d\"e<f>g"), "a%5Cb%2Ac%3Fd%22e%3Cf%3Eg.mdb");
    // What no usable name holds still never becomes a path.
    EXPECT_EQ(store::TownFileName("../x/y"), "..%2Fx%2Fy.mdb");
    // These names look like something else once they are files: "a%25b" becomes "a%2525b.mdb" and
    // must lose one level of escaping only, and "x.mdb" becomes "x.mdb.mdb" and must lose one
    // suffix only.
    for (const char* name : {"Åby", "東京", "100% <fun>", "C:\\town", "a%25b", "x.mdb", "x%",
                             "map.bck-abcdef", "autosave"}) {
        const std::string file = store::TownFileName(name);
        EXPECT_EQ(file.find('/'), std::string::npos);
        EXPECT_EQ(store::TownNameFromFileName(file), std::optional<std::string>(name)) << file;
    }
}

TEST(TownNames, OnlyTheFileNamesOfTownsDecode) {
    for (const char* file : {
             "map.mdb.journal",  // no store suffix at the end
             "map.bck-a1B2c3",   // a save's own new file
             "town.MDB",         // another spelling of the suffix
             ".mdb",             // no name
             ".hidden.mdb",      // a name that is refused
             "%41by.mdb",        // "Aby", spelt the long way
             "100%.mdb",         // a bare "%"
             "100%2.mdb",        // a cut "%XX"
             "100%2f.mdb",       // lower-case hex
             "a%2Fb.mdb",        // "/" inside
             " x.mdb",           // a blank at the start
             "bad\xFF.mdb",      // no UTF-8
             "autosave",         // the autosave folder
         }) {
        // Each town has exactly one file name. "%41by.mdb" would decode to "Aby", whose own file
        // is "Aby.mdb", so accepting both would list one town twice.
        EXPECT_FALSE(store::TownNameFromFileName(file)) << file;
    }
}

}  // namespace
