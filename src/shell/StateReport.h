// The game state as the scenario runner reports it: one JSON object whose keys are fixed.
// Each key (or group of keys) is filled by one small function in StateReport.cpp; a part that
// is not built yet leaves its key null. Keys are never renamed or removed.
#pragma once

#include "shell/Json.h"

namespace shell {

class Program;

// The whole state now. Works in every phase of the run (launcher, game, after the end).
Json BuildState(Program& program);

}  // namespace shell
