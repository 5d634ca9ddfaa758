// SPDX-License-Identifier: GPL-3.0-or-later
// Deep copies and deep comparison of a whole world, for tests that compare before and after.
#pragma once

#include "world/GameState.h"

namespace test_support {

using world::GameState;

// An independent copy: new objects with the same values, shared between its own containers in
// the same way as in the original (an Animations entry is the copy held by Buildings or
// Transactions under that key).
GameState CloneState(const GameState& state);

// True when both worlds hold the same values in the same order (object identity is not compared,
// only values and keys).
bool SameWorld(const GameState& a, const GameState& b);

}  // namespace test_support
