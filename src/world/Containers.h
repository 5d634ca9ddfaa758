// SPDX-License-Identifier: GPL-3.0-or-later
// The map containers: objects, money labels and the animation list that shares them.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "world/KeyedList.h"
#include "world/Objects.h"

namespace world {

using BuildingList = KeyedList<std::shared_ptr<Building>>;
using TransactionList = KeyedList<std::shared_ptr<MoneyLabel>>;

// An Animations entry is the very object held by Buildings or Transactions.
using AnimationEntry = std::variant<std::shared_ptr<Building>, std::shared_ptr<MoneyLabel>>;
using AnimationList = KeyedList<AnimationEntry>;

// The Key of the object an entry refers to (empty for a null entry).
const std::string& AnimationKey(const AnimationEntry& entry);

}  // namespace world
