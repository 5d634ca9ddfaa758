// The state file's JSON: writing, reading back, and the text escapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/Json.h"

namespace shell {
namespace {

TEST(Json, ObjectsKeepInsertionOrderAndNestedValues) {
    Json state;
    state["balance"] = 200000;
    state["date"] = "2005-01-03";
    state["CellList"] = nullptr;
    state["cursor"] = "CURSOR_BUILD";
    // Indexing a missing key adds it, and indexing that new empty value by name makes it an
    // object, so no parent has to be built first.
    state["timers"]["tmrRender"] = true;
    state["transactions"].Push(Json::MakeObject());
    state["transactions"].AsArray()[0]["Color"] = Json(Json::Array{255, 0, 0});
    EXPECT_EQ(state.Dump(),
              R"({"balance":200000,"date":"2005-01-03","CellList":null,"cursor":"CURSOR_BUILD",)"
              R"("timers":{"tmrRender":true},"transactions":[{"Color":[255,0,0]}]})");
    // Assigning an existing key replaces it in place.
    state["balance"] = -1500;
    EXPECT_EQ(state.AsObject().front().second, Json(-1500));
}

TEST(Json, TextIsEscapedAndRoundTrips) {
    // The space after \x01 ends the hex escape; a hex digit there would be read as part of it.
    const std::string text = "mX: 0   mY: 0\r\n\"quoted\" \\ tab\t\x01 Rs. 1,500";
    const Json original = Json(Json::Object{{"debug_text", text},
                                            {"CurPhase", 2.75},
                                            {"X", 128.0},
                                            {"flags", Json::Array{true, false}}});
    const std::string dumped = original.Dump(2);
    EXPECT_NE(dumped.find("\\r\\n"), std::string::npos);
    EXPECT_NE(dumped.find("\\u0001"), std::string::npos);
    const auto parsed = Json::Parse(dumped);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Find("debug_text")->AsString(), text);
    EXPECT_DOUBLE_EQ(parsed->Find("CurPhase")->AsNumber(), 2.75);
    EXPECT_DOUBLE_EQ(parsed->Find("X")->AsNumber(), 128.0);
    // Index 3 is flags because the object keeps its members in the order given above.
    EXPECT_EQ(*parsed->Find("flags"), original.AsObject()[3].second);
}

TEST(Json, StateFileLayoutAndNumbers) {
    Json state;
    // A whole float is written without a fraction, and 1.25 is exact in binary, so widening it to
    // double adds no stray digits.
    state["X"] = 128.0f;
    state["CurPhase"] = 1.25f;
    state["huge"] = 1e20;
    // JSON has no infinity, so the writer falls back to null and the file stays parseable.
    state["infinite"] = HUGE_VAL;
    state["items"] = Json::MakeArray();
    state["box"]["w"] = -640;
    // The byte FF cannot occur in UTF-8; it comes out as U+FFFD, the bytes EF BF BD, and the text
    // around it is kept.
    state["box"]["text"] = "bad \xff byte";
    EXPECT_EQ(state.Dump(2),
              "{\n"
              "  \"X\": 128,\n"
              "  \"CurPhase\": 1.25,\n"
              "  \"huge\": 1e+20,\n"
              "  \"infinite\": null,\n"
              "  \"items\": [],\n"
              "  \"box\": {\n"
              "    \"w\": -640,\n"
              "    \"text\": \"bad \xef\xbf\xbd byte\"\n"
              "  }\n"
              "}");
}

TEST(Json, RejectsMalformedText) {
    // Among these are a trailing comma, a missing colon, a cut-off literal, a second value after
    // the first and a minus without digits.
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"open", "1 2", "{\"a\":-}"}) {
        EXPECT_FALSE(Json::Parse(bad).has_value()) << bad;
    }
    EXPECT_TRUE(Json::Parse(" {\"a\": [1, 2.5, null, \"\\u00e9\"]} ").has_value());
    // Nesting deeper than the tree is meant for is refused rather than followed.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
    // The depth limit therefore lies somewhere from 100 levels up to below 100000.
    EXPECT_TRUE(Json::Parse(std::string(100, '[') + std::string(100, ']')).has_value());
}

TEST(Json, NumbersReadBackWithTheirKind) {
    const auto parsed = Json::Parse(R"([7, -7, 7.0, 18446744073709551615, "\u00e9\ud83d\ude00"])");
    ASSERT_TRUE(parsed.has_value());
    const auto& items = parsed->AsArray();
    EXPECT_EQ(items[0], Json(7));
    EXPECT_EQ(items[1], Json(-7));
    EXPECT_EQ(items[2], Json(7.0));
    EXPECT_TRUE(items[3].IsDouble());
    EXPECT_EQ(items[4], Json("\xc3\xa9\xf0\x9f\x98\x80"));
}

}  // namespace
}  // namespace shell
