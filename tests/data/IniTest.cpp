// SPDX-License-Identifier: GPL-3.0-or-later
// Reading single values from profile files.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "data/Ini.h"
#include "support/TestFiles.h"

namespace data {
namespace {

// All the bytes of a literal, NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    // N counts the literal's closing NUL as well, so N - 1 drops just that one. Building the
    // string from a bare pointer would stop at the first NUL inside the text.
    return std::string(text, N - 1);
}

// Road holds both cost = 250 and a later Cost=999, so a reader that takes the last match or
// compares case strictly gives itself away. Blast has a Cost of its own to show that sections are
// kept apart.
constexpr const char* kObjects =
    "; road and blast prices\r\n"
    "[Road]\r\n"
    "cost = 250\r\n"
    "  ClearCost=  75  \r\n"
    "TexCount=2\r\n"
    "Texture1=ROAD_1\r\n"
    "Texture2 = ROAD_2\r\n"
    "Cost=999\r\n"
    "Odd=12abc\r\n"
    "Word=abc\r\n"
    "Minus=-40\r\n"
    "Empty=\r\n"
    "Equals=a=b\r\n"
    "Huge=4294967295\r\n"
    "Wrap=4294967296\r\n"
    "Min=-2147483648\r\n"
    "\r\n"
    "[ Blast ]\r\n"
    "Cost=100\r\n";

class IniTest : public ::testing::Test {
protected:
    test_support::TempDir dir_;
    // Members are initialised in the order they are declared, so dir_ has to stay above file_,
    // whose initialiser writes into that folder.
    std::filesystem::path file_ = dir_.Write("data/objects.ini", kObjects);
};

TEST_F(IniTest, NumberMode) {
    struct Case {
        const char* section;
        const char* key;
        const char* want;
    };
    // Huge is 2^32 - 1, whose low 32 bits are all ones, which reads as -1 when signed. Wrap is
    // 2^32, whose low 32 bits are all zero.
    const Case cases[] = {
        {"road", "Cost", "250"},  // case-insensitive section and key, blanks trimmed
        {"ROAD", "COST", "250"},  // the first of two equal keys counts
        {"Road", "ClearCost", "75"}, {"Road", "Odd", "12"},          {"Road", "Word", "0"},
        {"Road", "Minus", "-40"},    {"Road", "Empty", "0"},         {"Road", "Missing", "0"},
        {"Nowhere", "Cost", "0"},    {"Blast", "Cost", "100"},  // blanks inside the brackets do not
                                                                // count
        {"Road", "Huge", "-1"},                                 // the low 32 bits, taken as signed
        {"Road", "Wrap", "0"},       {"Road", "Min", "-2147483648"},
    };
    // The default is passed once as text and once as a number. It is 7 because no row expects that
    // value: a missing key must give 0, and a default that slipped through would show.
    for (const auto& c : cases) {
        EXPECT_EQ(ReadINI(file_, c.section, c.key, "7", true), c.want) << c.section << "/" << c.key;
        EXPECT_EQ(ReadINI(file_, c.section, c.key, 7, true), c.want) << "default is ignored";
    }
    EXPECT_EQ(ReadININumber(file_, "road", "cost"), 250);
    EXPECT_EQ(ReadININumber(dir_.Path() / "missing.ini", "Road", "Cost"), 0);
}

TEST_F(IniTest, TextMode) {
    EXPECT_EQ(ReadINI(file_, "Road", "Texture2", "", false), "ROAD_2");
    EXPECT_EQ(ReadINI(file_, "Road", "Equals", "", false), "a=b");
    EXPECT_EQ(ReadINI(file_, "Road", "Empty", "x", false), "");  // present but empty
    // A numeric default comes back as its text, so 0 gives "0", while an empty text default stays
    // empty.
    EXPECT_EQ(ReadINI(file_, "Road", "Texture9", 0, false), "0");
    EXPECT_EQ(ReadINI(file_, "Road", "Texture9", "", false), "");
    EXPECT_EQ(ReadINI(file_, "Road", "Texture9", "dflt  ", false), "dflt");
    EXPECT_EQ(ReadINI(dir_.Path() / "missing.ini", "Road", "Cost", "x", false), "x");
    EXPECT_EQ(ReadINI(dir_.Path(), "Road", "Cost", "x", false), "x");  // a folder, not a file
}

TEST_F(IniTest, TextIsCutTo254Characters) {
    const std::string longValue(300, 'v');
    const auto f = dir_.Write("long.ini", "[S]\nK=" + longValue + "\n");
    // The limit holds for a value found in the file and, on the next line, for a default that is
    // returned in its place.
    EXPECT_EQ(ReadINI(f, "S", "K", "", false), longValue.substr(0, 254));
    EXPECT_EQ(ReadINI(f, "S", "Missing", longValue, false), longValue.substr(0, 254));
    // Exactly 254 characters must survive whole, here on a last line without a newline.
    const auto exact = dir_.Write("exact.ini", "[S]\nK=" + std::string(254, 'w'));
    EXPECT_EQ(ReadINI(exact, "S", "K", "", false).size(), 254u);
}

TEST_F(IniTest, KeysBelongToTheirOwnSection) {
    // The first Cost stands before any header. Road appears twice and only its second part has a
    // Cost, so the search has to go on past Blast to reach 3.
    const auto f =
        dir_.Write("sections.ini", "Cost=1\n[Road]\nTexCount=1\n[Blast]\nCost=2\n[Road]\nCost=3\n");
    EXPECT_EQ(ReadINI(f, "Blast", "Cost", "", true), "2");
    EXPECT_EQ(ReadINI(f, "Road", "Cost", "", true), "3");  // a repeated section is searched too
    EXPECT_EQ(ReadINI(f, "Blast", "TexCount", "", true), "0");
    EXPECT_EQ(ReadINI(f, "", "Cost", "", true), "0");  // lines before any section are unreachable
}

TEST(IniStreamTest, LineEndingsAndJunk) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> want;
    };
    // A key without `=` counts as absent, and an unclosed `[S` still opens section S. The wanted
    // text with a NUL is built with its length, 3, since a plain literal would end after the a.
    const Case cases[] = {
        {"LF", "[S]\nK=1\n", "1"},
        {"CRLF", "[S]\r\nK=1\r\n", "1"},
        {"CR only", "[S]\rK=1\r", "1"},
        {"no newline at the end", "[S]\nK=last", "last"},
        {"byte-order mark", "\xEF\xBB\xBF[S]\nK=bom\n", "bom"},
        {"tabs", "\t[S]\t\n\tK\t=\tv\t\n", "v"},
        {"no closing bracket", "[S\nK=1\n", "1"},
        {"binary junk", Bytes("\x01\xFF\x00\x7F junk\n[S]\n\x00\x02\nK=ok\n"), "ok"},
        {"NUL inside a value", Bytes("[S]\nK=a\0b\n"), std::string("a\0b", 3)},
        {"empty file", "", std::nullopt},
        {"key without =", "[S]\nK\n", std::nullopt},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(FindIniValue(in, "S", "K"), c.want) << c.what;
    }
}

TEST_F(IniTest, HugeLinesDoNotStopTheReader) {
    // The same 10 MiB of text is used twice: as a line without `=` that must be passed over to
    // reach K, and as a value that must be cut to 254 characters.
    const std::string junk(10 * 1024 * 1024, 'x');
    const auto f = dir_.Write("huge.ini", "[S]\n" + junk + "\nK=after\nJunk=" + junk);
    EXPECT_EQ(ReadINI(f, "S", "K", "", false), "after");
    EXPECT_EQ(ReadINI(f, "S", "Junk", "", false), std::string(254, 'x'));
}

TEST(ParseProfileIntTest, PrefixNumbers) {
    struct Case {
        const char* text;
        std::int32_t want;
    };
    // Digits are read up to the first other character, so 0x10 gives 0, and one leading minus is
    // accepted but no plus. Large numbers wrap at 32 bits: 2147483648 is 2^31 and becomes the
    // smallest value, and 10^20 - 1 leaves 1661992959 modulo 2^32.
    const Case cases[] = {
        {"150", 150},
        {"12abc", 12},
        {"abc", 0},
        {"-40", -40},
        {"", 0},
        {"-", 0},
        {"--5", 0},
        {"+5", 0},
        {" 7 ", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<std::int32_t>::min()},
        {"99999999999999999999", static_cast<std::int32_t>(1661992959)},
        {"0x10", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProfileInt(c.text), c.want) << c.text;
    }
}

}  // namespace
}  // namespace data
