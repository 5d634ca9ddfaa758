// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the map store "map.mdb": its tables, their columns and the value forms.
//
// [Information] holds one record of map-wide values, [Buildings] one record per object,
// [Ledger] (from version 2) one record per month of the town's accounts, oldest first.
// Value forms: integers as INTEGER, floats as REAL, texts as TEXT (lists joined with U+0000),
// dates as TEXT "YYYY-MM-DD" (proleptic Gregorian, four-digit year).
#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "store/BuildingFields.h"
#include "store/LedgerFields.h"

namespace store {

class SqliteDb;

inline constexpr std::string_view kMapStoreFileName = "map.mdb";
inline constexpr std::string_view kMapCopyFileName = "map.bck";

// The layout version every save writes into the store's header (PRAGMA user_version). A store
// without one (version 0, written before versions were kept) has the layout of version 1.
// Version 2 added [Ledger]; a store of version 1 loads with empty accounts.
inline constexpr int kMapStoreVersion = 2;
// The first version that holds [Ledger].
inline constexpr int kLedgerStoreVersion = 2;

// Columns of [Information], in the order they are written.
inline constexpr std::array<std::string_view, 9> kInformationColumns = {
    "Balance",       "CurrentDate",    "mX",       "mY",        "PropCount",
    "BuildingCount", "AnimationCount", "CellList", "Animations"};

// Columns of [Buildings]: one per field of an object, in the order they are written.
inline constexpr auto kBuildingColumns = std::apply(
    [](const auto&... field) {
        return std::array<std::string_view, sizeof...(field)>{field.Column...};
    },
    kBuildingFields);

// The statements that create the tables in an empty database.
std::string_view MapStoreSchemaSql();

// Creates the tables in an empty database.
void CreateMapStoreSchema(SqliteDb& db);

// True when [Information] and [Buildings] exist and hold every column above (further columns
// are allowed); [Ledger] is not asked for, as a store of version 1 has none.
bool HasMapStoreSchema(SqliteDb& db);

}  // namespace store
