// SPDX-License-Identifier: GPL-3.0-or-later
// Deep copies and deep comparison of a whole world.
#include "support/StateCopy.h"

#include <memory>
#include <variant>

namespace test_support {

using namespace world;

// Copies a world and compares two worlds, field by field. CloneState assigns the plain fields,
// then rebuilds the keyed lists, making a new object for each non-null pointer. Animations come
// last, since they look up the copies already placed in Buildings and Transactions. SameWorld
// walks the lists of both worlds in step and compares keys and pointed-to values. A field added to
// GameState has to be added to both functions, or the copy loses it and the comparison overlooks
// it.
GameState CloneState(const GameState& state) {
    GameState copy;
    copy.ViewState = state.ViewState;
    copy.PropCount = state.PropCount;
    copy.CellList = state.CellList;
    copy.Balance = state.Balance;
    copy.CurrentDate = state.CurrentDate;
    copy.Accounts = state.Accounts;
    copy.Clock = state.Clock;
    copy.PickedBuilding = state.PickedBuilding;
    copy.SelectedRoad = state.SelectedRoad;
    for (const auto& cell : state.Tiles) {
        copy.Tiles.Add(cell.Value.X, cell.Value.Y, cell.Value.Data);
    }
    // Null entries stay in the list as null, so the count and the order of keys match the
    // original.
    for (const auto& e : state.Buildings) {
        copy.Buildings.Add(e.Key, e.Value ? std::make_shared<Building>(*e.Value) : nullptr);
    }
    for (const auto& e : state.Transactions) {
        copy.Transactions.Add(e.Key, e.Value ? std::make_shared<MoneyLabel>(*e.Value) : nullptr);
    }
    for (const auto& e : state.Animations) {
        if (const auto* b = std::get_if<std::shared_ptr<Building>>(&e.Value)) {
            // Share the copy made for Buildings when the original was shared with it.
            const auto* held = state.Buildings.Find(e.Key);
            // This compares addresses, not contents: an animation with an equal but separate
            // building under the same key gets a copy of its own below.
            if (held && *held == *b) {
                copy.Animations.Add(e.Key, copy.Buildings.Item(e.Key));
            } else {
                copy.Animations.Add(e.Key, *b ? std::make_shared<Building>(**b) : nullptr);
            }
        } else {
            const auto& t = std::get<std::shared_ptr<MoneyLabel>>(e.Value);
            const auto* held = state.Transactions.Find(e.Key);
            if (held && *held == t) {
                copy.Animations.Add(e.Key, copy.Transactions.Item(e.Key));
            } else {
                copy.Animations.Add(e.Key, t ? std::make_shared<MoneyLabel>(*t) : nullptr);
            }
        }
    }
    return copy;
}

namespace {

// Two null pointers are equal and a single null is not; the values are compared just when both are
// set.
template <typename T>
bool SamePointee(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    return (!a && !b) || (a && b && *a == *b);
}

// Equal counts are required first, since ib is advanced without a test for the end. Order matters:
// keys A, B differ from B, A.
template <typename T, typename Eq>
bool SameList(const KeyedList<T>& a, const KeyedList<T>& b, Eq eq) {
    if (a.Count() != b.Count()) {
        return false;
    }
    auto ib = b.begin();
    for (const auto& ea : a) {
        if (ea.Key != ib->Key || !eq(ea.Value, ib->Value)) {
            return false;
        }
        ++ib;
    }
    return true;
}

}  // namespace

bool SameWorld(const GameState& a, const GameState& b) {
    const auto samePtr = [](const auto& x, const auto& y) { return SamePointee(x, y); };
    const auto sameEntry = [](const AnimationEntry& x, const AnimationEntry& y) {
        // Entries of different kinds must be turned away here, because std::get below throws when
        // y holds another alternative than x.
        if (x.index() != y.index()) {
            return false;
        }
        return std::visit(
            [&](const auto& px) {
                return SamePointee(px, std::get<std::decay_t<decltype(px)>>(y));
            },
            x);
    };
    // The tile count is compared here because the loop below steps through b.Tiles without looking
    // for its end.
    if (a.ViewState != b.ViewState || a.PropCount != b.PropCount || a.CellList != b.CellList ||
        a.Tiles.Count() != b.Tiles.Count() || a.Balance != b.Balance ||
        a.CurrentDate != b.CurrentDate || a.Accounts != b.Accounts || a.Clock != b.Clock ||
        a.PickedBuilding != b.PickedBuilding || a.SelectedRoad != b.SelectedRoad) {
        return false;
    }
    auto cb = b.Tiles.begin();
    for (const auto& ca : a.Tiles) {
        if (ca.Key != cb->Key || !(ca.Value == cb->Value)) {
            return false;
        }
        ++cb;
    }
    return SameList(a.Buildings, b.Buildings, samePtr) &&
           SameList(a.Transactions, b.Transactions, samePtr) &&
           SameList(a.Animations, b.Animations, sameEntry);
}

}  // namespace test_support
