// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the world and the map store's records, with the checks of a load.
#include "store/MapCodec.h"

#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "store/MapStoreFile.h"
#include "world/CellList.h"
#include "world/Geometry.h"
#include "world/Invariants.h"
#include "world/Objects.h"
#include "world/PropCount.h"
#include "world/ViewState.h"

namespace store {

namespace {

// Each check below ends here when it fails. It throws and never returns, so callers carry on
// without an error path, and DecodeMap's half-built world is dropped as the exception unwinds.
[[noreturn]] void Reject(const std::string& what) {
    throw MapStoreError(StoreFailure::Damaged, what);
}

world::Date DecodeDate(const std::string& text, const std::string& what) {
    std::optional<world::Date> date = world::Date::FromIso(text);
    if (!date) {
        Reject(what + " is not a date");
    }
    return *date;
}

// Infinity equals its own floor, so the finite test is what keeps it out.
bool IsWhole(float v) {
    return std::isfinite(v) && v == std::floor(v);
}

// The key's kind letter must agree with the object's BuildingType.
void CheckKind(const world::Building& r) {
    bool explosion = r.BuildingType == world::kExplosionType;
    bool road = r.BuildingType == world::kRoadType;
    // An empty type counts as a catalogue building. A type that starts with an underscore but is
    // neither the explosion nor the road type matches no case below and is refused whatever its
    // key's letter.
    bool catalogue = r.BuildingType.empty() || r.BuildingType[0] != '_';
    // Reading the first character relies on CheckKey having tested the key's form first, which
    // rules out an empty key.
    switch (r.Key[0]) {
        case world::kExplosionPrefix:
            if (explosion) {
                return;
            }
            break;
        case world::kRoadPrefix:
            if (road) {
                return;
            }
            break;
        case world::kBuildingPrefix:
            if (catalogue) {
                return;
            }
            break;
        default:
            break;
    }
    Reject("object " + r.Key + " has the key of another kind than " + r.BuildingType);
}

void CheckKey(const world::Building& r, std::int32_t propCount) {
    std::optional<std::int64_t> number = world::KeyNumber(r.Key);
    // Building the key again from its number allows one spelling per number: digits such as 007,
    // read as 7, would come back as a plain 7 and differ.
    if (!number || *number < 1 || r.Key != r.Key.substr(0, 1) + std::to_string(*number)) {
        Reject("object key \"" + r.Key + "\" is not a letter and a number");
    }
    if (*number > propCount) {
        Reject("object key " + r.Key + " is above PropCount " + std::to_string(propCount));
    }
    CheckKind(r);
}

void CheckPlacement(const world::Building& r) {
    // These tests must come before the casts below, because converting a NaN or a float too large
    // for the integer type is undefined. The far edges themselves pass here and are left to the
    // tile tests.
    if (!IsWhole(r.X) || !IsWhole(r.Y) || r.X < 0 || r.Y < 0 || r.X > world::kMapWidth ||
        r.Y > world::kMapHeight) {
        Reject("object " + r.Key + " is not on a whole pixel of the map");
    }
    auto x = static_cast<std::int64_t>(r.X);
    auto y = static_cast<std::int64_t>(r.Y);
    if (!world::IsValidTileOrigin(x, y) || !world::TileInsideTerrain(x, y)) {
        Reject("object " + r.Key + " is not on a tile of the map");
    }
}

void CheckPhases(const world::Building& r) {
    if (r.MaxPhases < 1) {
        Reject("object " + r.Key + " has no phases");
    }
    if (r.PhaseDays < 0) {
        Reject("object " + r.Key + " has negative phase days");
    }
    // Explosions run in quarter steps, everything else in whole phases.
    float steps = r.BuildingType == world::kExplosionType ? r.CurPhase * 4 : r.CurPhase;
    // An explosion at phase 1.25 gives 5 quarter steps and passes, while 1.3 gives about 5.2 and
    // is refused; for other objects 1.25 is refused too. The range is written as a negated
    // "inside" test so that a NaN phase fails it.
    if (!(r.CurPhase >= 1 && r.CurPhase <= r.MaxPhases) || !IsWhole(steps)) {
        Reject("object " + r.Key + " has an impossible phase");
    }
    // MaxPhases is known to be at least 1 here, so the cast cannot turn a negative into a huge
    // count. Spare textures are accepted.
    if (r.Textures.size() < static_cast<std::size_t>(r.MaxPhases)) {
        Reject("object " + r.Key + " has fewer textures than phases");
    }
}

// CheckKey goes first because the later checks name the object by its key in their messages. The
// result is a new object, independent of the record.
std::shared_ptr<world::Building> DecodeBuilding(const world::Building& r, std::int32_t propCount) {
    CheckKey(r, propCount);
    CheckPlacement(r);
    CheckPhases(r);
    return std::make_shared<world::Building>(r);
}

// The keys of the "Animations" text: each followed by U+0000, the last one too.
std::unordered_set<std::string> DecodeAnimatingKeys(const std::optional<std::string>& text) {
    std::unordered_set<std::string> keys;
    // EncodeMap leaves the text unset when no building is animating; unset and empty both mean no
    // keys.
    if (!text || text->empty()) {
        return keys;
    }
    if (text->back() != '\0') {
        Reject("the animating keys are not terminated");
    }
    // With the final terminator cut off, the remaining U+0000 characters only separate keys: two
    // keys stored as A, NUL, B, NUL are split from A, NUL, B.
    std::vector<std::string> items = SplitAtNul(text->substr(0, text->size() - 1));
    for (std::string& key : items) {
        if (!keys.insert(std::move(key)).second) {
            Reject("an animating key appears twice");
        }
    }
    return keys;
}

}  // namespace

// Copies the world without checking it; the checks are DecodeMap's. Objects are copied by value,
// so later changes to the world do not reach the records.
MapRecords EncodeMap(const world::GameState& state) {
    MapRecords records;
    InformationRecord& info = records.Information.emplace();
    info.Balance = state.Balance;
    info.CurrentDate = state.CurrentDate.ToIso();
    info.OriginX = state.ViewState.OriginX;
    info.OriginY = state.ViewState.OriginY;
    info.PropCount = state.PropCount.Value;
    info.BuildingCount = static_cast<std::int32_t>(state.Buildings.Count());
    info.AnimationCount = static_cast<std::int32_t>(state.Animations.Count());
    if (state.CellList) {
        info.CellList = JoinWithNul(*state.CellList);
    }
    for (const auto& entry : state.Animations) {
        // Animations that hold something other than a building are not stored, yet AnimationCount
        // above includes them, so it can exceed the number of keys written.
        if (std::holds_alternative<std::shared_ptr<world::Building>>(entry.Value)) {
            std::string& keys = info.Animations ? *info.Animations : info.Animations.emplace();
            keys += entry.Key;
            keys.push_back('\0');
        }
    }
    records.Buildings.reserve(state.Buildings.Count());
    for (const auto& entry : state.Buildings) {
        records.Buildings.push_back(*entry.Value);
    }
    records.Ledger = state.Accounts.Months;
    return records;
}

namespace {

// The accounts hold at most the kept months, one after the other, none after the map's date.
world::Ledger DecodeLedger(const std::vector<world::LedgerMonth>& months, world::Date today) {
    if (months.size() > world::Ledger::kMonthsKept) {
        Reject("the ledger holds too many months");
    }
    for (std::size_t i = 0; i < months.size(); ++i) {
        const world::LedgerMonth& m = months[i];
        if (m.Year < 1 || m.Year > 9999 || m.Month < 1 || m.Month > 12) {
            Reject("the ledger holds a month that is none");
        }
        // A repeated month gives a difference of 0 and a skipped one gives 2; both are refused, as
        // is a list in descending order.
        if (i > 0 && m.Index() != months[i - 1].Index() + 1) {
            Reject("the ledger's months do not follow one another");
        }
    }
    // The months are known to ascend by now, so testing the last one covers them all. The month of
    // the map's date itself is allowed.
    if (!months.empty() && months.back().Index() > world::MonthIndex(today)) {
        Reject("the ledger holds a month after the map's date");
    }
    return world::Ledger{months};
}

}  // namespace

// Builds the world in a local state and returns it only after the last check, so a caller gets a
// whole map or an exception. The date is decoded before the ledger, which is tested against it,
// and PropCount before the objects, whose key numbers it bounds.
world::GameState DecodeMap(const MapRecords& records) {
    if (!records.Information) {
        Reject("the store holds no map");
    }
    const InformationRecord& info = *records.Information;
    world::GameState state;
    state.Balance = info.Balance;
    state.CurrentDate = DecodeDate(info.CurrentDate, "CurrentDate");
    state.Accounts = DecodeLedger(records.Ledger, state.CurrentDate);
    if (info.OriginX < 0 || info.OriginX > world::kMapWidth || info.OriginY < 0 ||
        info.OriginY > world::kMapHeight) {
        Reject("the view origin lies off the map");
    }
    state.ViewState.OriginX = info.OriginX;
    state.ViewState.OriginY = info.OriginY;
    // A view origin on the map but past the scroll limits would show black until the first
    // scroll: it comes back where scrolling would have stopped.
    world::ValidateMovement(state.ViewState, world::kMapViewWidth, world::kMapViewHeight,
                            world::kMapWidth, world::kMapHeight);
    if (info.PropCount < 0) {
        Reject("PropCount is negative");
    }
    // The next number after this one would overflow the 32-bit count.
    if (info.PropCount == std::numeric_limits<std::int32_t>::max()) {
        Reject("PropCount leaves no room for another object's key");
    }
    state.PropCount.Value = info.PropCount;

    // A missing list is read as an empty text. The entries are parsed only to test them and are
    // kept as the texts they were stored as.
    std::vector<std::string> cells = SplitAtNul(info.CellList.value_or(std::string()));
    for (const std::string& entry : cells) {
        if (!world::ParseCellListEntry(entry)) {
            Reject("CellList holds \"" + entry + "\", which is no tile");
        }
    }
    state.CellList = std::move(cells);

    std::unordered_set<std::string> animating = DecodeAnimatingKeys(info.Animations);
    std::size_t animatingFound = 0;
    for (const world::Building& record : records.Buildings) {
        std::shared_ptr<world::Building> b = DecodeBuilding(record, info.PropCount);
        // The same shared object goes into Buildings and, if animating, into Animations, so a
        // change made through one is seen through the other.
        if (!state.Buildings.Add(b->Key, b)) {
            Reject("the object key " + b->Key + " appears twice");
        }
        if (!state.Tiles.Add(b->X, b->Y, b->Key)) {
            Reject("two objects stand on the tile " + world::CellKey(b->X, b->Y));
        }
        if (animating.contains(b->Key)) {
            state.Animations.Add(b->Key, b);
            ++animatingFound;
        }
    }
    // Both the animating keys and the objects' keys are free of duplicates here, so equal counts
    // mean every key was matched; three keys with two matches leave one that names nothing.
    if (animatingFound != animating.size()) {
        Reject("an animating key names no object");
    }

    // Runs last because it looks at the finished world as a whole; only the first problem found is
    // reported.
    std::vector<std::string> problems = world::CheckInvariants(state);
    if (!problems.empty()) {
        Reject("the map breaks the world's rules: " + problems.front());
    }
    return state;
}

}  // namespace store
