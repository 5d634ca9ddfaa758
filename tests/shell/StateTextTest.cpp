// SPDX-License-Identifier: GPL-3.0-or-later
// The state file's text: key order, layout, numbers and the escapes of odd text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenario/StateReport.h"

namespace shell {
namespace {

using Json = nlohmann::ordered_json;

// Builds small states by hand and compares the complete text StateText makes of them, on one line
// by default or indented by the given width. StateNumber decides beforehand whether a value goes
// in as an integer, a fraction or null, and StateText then writes what it finds.
TEST(StateText, KeysKeepTheirOrderAndNestedValues) {
    Json state;
    state["balance"] = 200000;
    state["date"] = "2005-01-03";
    state["CellList"] = nullptr;
    state["cursor"] = "CURSOR_BUILD";
    state["timers"]["tmrRender"] = true;
    // push_back turns the still null entry into an array, so element 0 exists for the next line.
    state["transactions"].push_back(Json::object());
    state["transactions"][0]["Color"] = Json::array({255, 0, 0});
    EXPECT_EQ(StateText(state),
              R"({"balance":200000,"date":"2005-01-03","CellList":null,"cursor":"CURSOR_BUILD",)"
              R"("timers":{"tmrRender":true},"transactions":[{"Color":[255,0,0]}]})");
    // Assigning an existing key replaces it in place.
    state["balance"] = -1500;
    // A map sorted by key would put "CellList" first, as capitals sort before small letters.
    EXPECT_EQ(state.begin().key(), "balance");
    EXPECT_EQ(state.begin().value(), Json(-1500));
}

TEST(StateText, LayoutNumbersAndEscapes) {
    Json state;
    state["X"] = StateNumber(128.0f);
    state["CurPhase"] = StateNumber(1.25f);
    state["negative"] = StateNumber(-32.0f);
    // Too large for a 64-bit integer, so it remains a floating-point number; JSON cannot express
    // the next two at all.
    state["huge"] = StateNumber(1e20);
    state["infinite"] = StateNumber(HUGE_VAL);
    state["not a number"] = StateNumber(std::nan(""));
    state["items"] = Json::array();
    state["box"]["w"] = -640;
    // The byte ff never occurs in valid UTF-8; it comes out as U+FFFD, the bytes ef bf bd.
    state["box"]["text"] = "bad \xff byte";
    state["debug_text"] = "mX: 0\r\n\"quoted\" \\ tab\t\x01";
    EXPECT_EQ(StateText(state, 2),
              "{\n"
              "  \"X\": 128,\n"
              "  \"CurPhase\": 1.25,\n"
              "  \"negative\": -32,\n"
              "  \"huge\": 1e+20,\n"
              "  \"infinite\": null,\n"
              "  \"not a number\": null,\n"
              "  \"items\": [],\n"
              "  \"box\": {\n"
              "    \"w\": -640,\n"
              "    \"text\": \"bad \xef\xbf\xbd byte\"\n"
              "  },\n"
              "  \"debug_text\": \"mX: 0\\r\\n\\\"quoted\\\" \\\\ tab\\t\\u0001\"\n"
              "}");
    // Whole numbers stay integers for the readers that compare them as such.
    EXPECT_TRUE(StateNumber(128.0f).is_number_integer());
    EXPECT_TRUE(StateNumber(2.75f).is_number_float());
}

}  // namespace
}  // namespace shell
