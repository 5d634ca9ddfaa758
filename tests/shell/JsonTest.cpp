// The state file's JSON: writing, reading back, and the text escapes.
#include <gtest/gtest.h>

#include "shell/Json.h"

namespace shell {
namespace {

TEST(Json, ObjectsKeepInsertionOrderAndNestedValues) {
    Json state;
    state["balance"] = 200000;
    state["date"] = "2005-01-03";
    state["CellList"] = nullptr;
    state["cursor"] = "CURSOR_BUILD";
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
    EXPECT_EQ(*parsed->Find("flags"), original.AsObject()[3].second);
}

TEST(Json, RejectsMalformedText) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"open", "1 2", "{\"a\":-}"}) {
        EXPECT_FALSE(Json::Parse(bad).has_value()) << bad;
    }
    EXPECT_TRUE(Json::Parse(" {\"a\": [1, 2.5, null, \"\\u00e9\"]} ").has_value());
}

}  // namespace
}  // namespace shell
