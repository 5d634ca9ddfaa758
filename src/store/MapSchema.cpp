// The map store's tables and the check that a database holds them.
#include "store/MapSchema.h"

#include <set>
#include <string>

#include "platform/Strings.h"
#include "store/SqliteDb.h"

namespace store {

std::string_view MapStoreSchemaSql() {
    return R"sql(
CREATE TABLE [Information] (
    [Balance] INTEGER, [CurrentDate] TEXT, [mX] INTEGER, [mY] INTEGER, [PropCount] INTEGER,
    [BuildingCount] INTEGER, [AnimationCount] INTEGER, [CellList] TEXT, [Animations] TEXT);
CREATE TABLE [Buildings] (
    [Key] TEXT, [Name] TEXT, [BuildingType] TEXT, [OtherInfo] TEXT,
    [Cost] INTEGER, [CostToClear] INTEGER, [TaxPayment] INTEGER, [LastTaxPaid] TEXT,
    [Textures] TEXT, [AllowSelection] TEXT, [StartDate] TEXT,
    [PhaseDays] INTEGER, [CurPhase] REAL, [MaxPhases] INTEGER, [X] REAL, [Y] REAL);
)sql";
}

void CreateMapStoreSchema(SqliteDb& db) {
    db.Exec("BEGIN");
    db.Exec(std::string(MapStoreSchemaSql()));
    db.Exec("COMMIT");
}

namespace {

template <std::size_t N>
bool TableHasColumns(SqliteDb& db, std::string_view table,
                     const std::array<std::string_view, N>& columns) {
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
