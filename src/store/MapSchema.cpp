// SPDX-License-Identifier: GPL-3.0-or-later
// The map store's tables and the check that a database holds them.
#include "store/MapSchema.h"

#include <set>
#include <string>

#include "platform/Strings.h"
#include "store/SqliteDb.h"

namespace store {

namespace {

// CREATE TABLE [Buildings] from the field table, a few columns to a line.
std::string BuildingsTableSql() {
    // The width counts from lineStart, which is set after the three-space indent, so the indent
    // comes on top of the 90 characters.
    constexpr std::size_t kLineWidth = 90;
    std::string sql = "CREATE TABLE [Buildings] (\n   ";
    std::size_t lineStart = sql.size();
    std::size_t left = kBuildingFieldCount;
    ForEachBuildingField([&](const auto& field) {
        std::string column =
            "[" + std::string(field.Column) + "] " + std::string(ColumnTypeOf(field));
        // left falls to zero at the last field, which closes the statement instead of adding a
        // comma: with three fields it runs 2, 1, 0.
        column += --left > 0 ? "," : ");\n";
        // The 1 is the space put before the column. With 80 characters on the line, a column of 9
        // still fits (80 + 1 + 9 = 90), one of 10 starts a new line.
        if (sql.size() - lineStart + 1 + column.size() > kLineWidth) {
            sql += "\n   ";
            lineStart = sql.size();
        }
        sql += " " + column;
    });
    return sql;
}

// Month first, balance last, the amounts between them in field table order. Each amount brings its
// own leading comma.
std::string LedgerTableSql() {
    std::string sql = "CREATE TABLE [Ledger] (\n    [" + std::string(kLedgerMonthColumn) + "] TEXT";
    for (const LedgerAmountField& field : kLedgerAmountFields) {
        sql += ", [" + std::string(field.Column) + "] INTEGER";
    }
    return sql + ",\n    [" + std::string(kLedgerBalanceColumn) + "] INTEGER);\n";
}

}  // namespace

std::string_view MapStoreSchemaSql() {
    // Built on the first call and kept until the program ends, so the returned view stays valid.
    static const std::string sql = R"sql(
CREATE TABLE [Information] (
    [Balance] INTEGER, [CurrentDate] TEXT, [mX] INTEGER, [mY] INTEGER, [PropCount] INTEGER,
    [BuildingCount] INTEGER, [AnimationCount] INTEGER, [CellList] TEXT, [Animations] TEXT);
)sql" + BuildingsTableSql() + LedgerTableSql();
    return sql;
}

void CreateMapStoreSchema(SqliteDb& db) {
    // One transaction holds the tables and the version number, so a database never shows the
    // tables without their version. SQLite rolls back user_version along with the rest.
    db.Exec("BEGIN");
    db.Exec(std::string(MapStoreSchemaSql()));
    db.Exec("PRAGMA user_version = " + std::to_string(kMapStoreVersion));
    db.Exec("COMMIT");
}

namespace {

// A table that does not exist gives no rows here, so it fails on the first column asked for,
// without an error of its own.
template <std::size_t N>
bool TableHasColumns(SqliteDb& db, std::string_view table,
                     const std::array<std::string_view, N>& columns) {
    // Both sides are compared in lower case, because SQLite matches column names without regard to
    // ASCII case.
    SqliteStatement info = db.Prepare("SELECT lower(name) FROM pragma_table_info(?)");
    info.BindText(1, table);
    std::set<std::string, std::less<>> present;
    while (info.Step()) {
        present.emplace(info.ColumnText(0));
    }
    for (std::string_view column : columns) {
        if (!present.contains(platform::AsciiLowerCopy(column))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool HasMapStoreSchema(SqliteDb& db) {
    return TableHasColumns(db, "Information", kInformationColumns) &&
           TableHasColumns(db, "Buildings", kBuildingColumns);
}

}  // namespace store
