// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of an object's fields: each member of world::Building with its [Buildings] column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "world/Date.h"
#include "world/Objects.h"

namespace store {

// One field: the column that stores it and the member that holds it. The column's type follows
// from the member's (see kColumnType).
template <class Value>
struct BuildingField {
    std::string_view Column;
    Value world::Building::*Member;
};

template <class Value>
constexpr BuildingField<Value> Field(std::string_view column, Value world::Building::*member) {
    return {column, member};
}

// Every field in the order of the columns of [Buildings]. The store's layout depends on this
// order, the names and the member types: they change only with a new store version.
inline constexpr std::tuple kBuildingFields{
    Field("Key", &world::Building::Key),
    Field("Name", &world::Building::Name),
    Field("BuildingType", &world::Building::BuildingType),
    Field("OtherInfo", &world::Building::OtherInfo),
    Field("Cost", &world::Building::Cost),
    Field("CostToClear", &world::Building::CostToClear),
    Field("TaxPayment", &world::Building::TaxPayment),
    Field("LastTaxPaid", &world::Building::LastTaxPaid),
    Field("Textures", &world::Building::Textures),
    Field("AllowSelection", &world::Building::AllowSelection),
    Field("StartDate", &world::Building::StartDate),
    Field("PhaseDays", &world::Building::PhaseDays),
    Field("CurPhase", &world::Building::CurPhase),
    Field("MaxPhases", &world::Building::MaxPhases),
    Field("X", &world::Building::X),
    Field("Y", &world::Building::Y),
};

inline constexpr std::size_t kBuildingFieldCount = std::tuple_size_v<decltype(kBuildingFields)>;

// Calls visit(field) for every field, in column order.
template <class Visitor>
constexpr void ForEachBuildingField(Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, kBuildingFields);
}

// The SQL type of a member's column: texts (dates as "YYYY-MM-DD", lists joined with U+0000)
// as TEXT, whole numbers as INTEGER, fractions as REAL.
template <class Value>
inline constexpr std::string_view kColumnType = [] {
    if constexpr (std::is_same_v<Value, std::int32_t> || std::is_same_v<Value, std::int16_t>) {
        return std::string_view("INTEGER");
    } else if constexpr (std::is_same_v<Value, float>) {
        return std::string_view("REAL");
    } else {
        static_assert(std::is_same_v<Value, std::string> || std::is_same_v<Value, world::Date> ||
                          std::is_same_v<Value, std::vector<std::string>>,
                      "a field type without a column type");
        return std::string_view("TEXT");
    }
}();

template <class Value>
constexpr std::string_view ColumnTypeOf(const BuildingField<Value>&) {
    return kColumnType<Value>;
}

}  // namespace store
