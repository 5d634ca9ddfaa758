// SPDX-License-Identifier: GPL-3.0-or-later
// The game state as the scenario runner reports it: one JSON object whose keys are fixed.
// Each key (or group of keys) is filled by one small function in StateReport.cpp; a part that
// is not built yet leaves its key null. Keys are never renamed or removed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace shell {

class Program;

// The whole state now. Works in every phase of the run (launcher, game, after the end).
nlohmann::ordered_json BuildState(Program& program);

// A number as the state reports it. Positions and phases are floats that mostly hold whole
// numbers: those become integers ("128", not "128.0") as long as the digits stay exact.
nlohmann::ordered_json StateNumber(double value);

// The text of a state value: compact when indent is negative, else one member per line indented
// by that many blanks. Bytes that are not UTF-8 become U+FFFD; infinities and NaN become null.
std::string StateText(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace shell
