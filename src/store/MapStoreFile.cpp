// SPDX-License-Identifier: GPL-3.0-or-later
// The map store's records on disk through SQLite: fresh store files and guarded, bounded reads.
#include "store/MapStoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Strings.h"
#include "store/BuildingFields.h"
#include "store/MapSchema.h"
#include "store/SqliteDb.h"

namespace store {

namespace {

// Turns map records into rows of a new SQLite file and back. Writing uses one transaction that
// creates the schema, stamps the version and inserts the rows, so a failure before COMMIT leaves
// none of them. Reading opens the store, sets the connection's guards, begins a snapshot, then
// checks version, tables and integrity before RowReader turns rows into records. Writers bind by
// position and readers look columns up by name, but both count through the same column lists, so
// those lists and the code walking them must keep one order. SqliteError leaves here as
// MapStoreError.
constexpr int kBusyTimeoutMs = 2000;
// A load gives up after this many progress callbacks (each every 1000 virtual machine steps):
// far beyond what a full map needs, but a hostile view or trigger cannot run forever.
constexpr long kMaxProgressCallbacks = 20000;

[[noreturn]] void ThrowMissing(const std::filesystem::path& store) {
    throw MapStoreError(StoreFailure::Missing, "missing store " + store.string());
}

// A transaction that rolls back unless committed.
class Transaction {
public:
    // If BEGIN throws, the object was never constructed, so the destructor does not run and no
    // ROLLBACK is sent for a transaction that did not start.
    Transaction(SqliteDb& db, const char* begin) : db_(db) { db_.Exec(begin); }
    ~Transaction() {
        if (open_) {
            // Calls SQLite directly and ignores the result, since a destructor may run during
            // unwinding and must not throw. SQLite may also have rolled back by itself already, in
            // which case this only returns an error.
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() {
        db_.Exec("COMMIT");
        // Cleared only after COMMIT succeeded: if it throws, the destructor still rolls back.
        open_ = false;
    }

private:
    SqliteDb& db_;
    bool open_ = true;
};

// Does not escape a ']' inside the name, so pass only fixed table and column names, as InsertSql's
// callers do.
std::string Bracketed(std::string_view name) {
    std::string text(1, '[');
    text += name;
    text += ']';
    return text;
}

// "INSERT INTO [table] ([a], [b]) VALUES (?, ?)".
std::string InsertSql(std::string_view table, std::span<const std::string_view> columns) {
    std::string sql = "INSERT INTO " + Bracketed(table) + " (";
    std::string values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += (i > 0 ? ", " : "") + Bracketed(columns[i]);
        // One placeholder per column, in column order, so the first column is parameter 1 and
        // callers must bind in the order of the list.
        values += i > 0 ? ", ?" : "?";
    }
    return sql + ") VALUES (" + values + ")";
}

void InsertInformation(SqliteDb& db, const InformationRecord& info) {
    // A list with no value is left out, so its column keeps the database's default.
    std::vector<std::string_view> columns(kInformationColumns.begin(),
                                          kInformationColumns.begin() + 7);
    if (info.CellList) {
        columns.push_back("CellList");
    }
    if (info.Animations) {
        columns.push_back("Animations");
    }
    SqliteStatement insert = db.Prepare(InsertSql("Information", columns));
    // SQLite numbers parameters from 1. Counting with n keeps the numbers in step with the columns
    // chosen above: with both lists present, Animations is parameter 9; without CellList it is 8.
    int n = 1;
    insert.BindInt(n++, info.Balance);
    insert.BindText(n++, info.CurrentDate);
    insert.BindInt(n++, info.OriginX);
    insert.BindInt(n++, info.OriginY);
    insert.BindInt(n++, info.PropCount);
    insert.BindInt(n++, info.BuildingCount);
    insert.BindInt(n++, info.AnimationCount);
    if (info.CellList) {
        insert.BindText(n++, *info.CellList);
    }
    if (info.Animations) {
        insert.BindText(n++, *info.Animations);
    }
    insert.Step();
}

// A field's value as its column holds it.
void BindField(SqliteStatement& insert, int n, const std::string& text) {
    insert.BindText(n, text);
}
void BindField(SqliteStatement& insert, int n, const std::vector<std::string>& list) {
    // The whole list goes into one text column, with NUL between the entries; RowReader::Read
    // splits it again with SplitAtNul.
    insert.BindText(n, JoinWithNul(list));
}
void BindField(SqliteStatement& insert, int n, const world::Date& date) {
    insert.BindText(n, date.ToIso());
}
void BindField(SqliteStatement& insert, int n, std::int32_t value) {
    insert.BindInt(n, value);
}
void BindField(SqliteStatement& insert, int n, std::int16_t value) {
    insert.BindInt(n, value);
}
void BindField(SqliteStatement& insert, int n, float value) {
    insert.BindDouble(n, value);
}

void InsertBuilding(SqliteStatement& insert, const world::Building& b) {
    // The same prepared statement serves all buildings, and SQLite needs a reset before it can be
    // bound and stepped again.
    insert.Reset();
    int n = 1;
    // The type of each member picks the BindField overload, so a field of a new type needs an
    // overload here and a matching RowReader::Read. The walk must follow the order of
    // kBuildingColumns, from which the statement was built.
    ForEachBuildingField([&](const auto& field) { BindField(insert, n++, b.*field.Member); });
    insert.Step();
}

void InsertLedger(SqliteDb& db, const std::vector<world::LedgerMonth>& months) {
    SqliteStatement insert = db.Prepare(InsertSql("Ledger", kLedgerColumns));
    for (const world::LedgerMonth& month : months) {
        insert.Reset();
        int n = 1;
        // The parameters are the month's text, the amounts in the order of kLedgerAmountFields,
        // then the closing balance. ReadLedgerMonth counts through the same order.
        insert.BindText(n++, month.Text());
        for (const LedgerAmountField& field : kLedgerAmountFields) {
            insert.BindInt(n++, month.Sum(field.Kind));
        }
        insert.BindInt(n++, month.BalanceEnd);
        insert.Step();
    }
}

// --- Reading -------------------------------------------------------------------------------

[[noreturn]] void ThrowDamaged(const std::string& what) {
    throw MapStoreError(StoreFailure::Damaged, what);
}

// Reads one row's columns by name with their expected types, within the read limits.
class RowReader {
public:
    template <std::size_t N>
    RowReader(const SqliteStatement& row, std::string_view table,
              const std::array<std::string_view, N>& wanted, const MapReadLimits& limits,
              std::size_t& textBudget)
        : row_(row), table_(table), limits_(limits), textBudget_(textBudget) {
        // Finds each wanted column's position in the result once, ignoring case. Column order in
        // the file does not matter and extra columns are ignored. This needs only the prepared
        // statement, so a missing column is refused even when the table has no rows.
        for (std::string_view name : wanted) {
            int found = -1;
            for (int i = 0; i < row.ColumnCount() && found < 0; ++i) {
                if (platform::EqualsIgnoreCase(row.ColumnName(i), name)) {
                    found = i;
                }
            }
            if (found < 0) {
                ThrowDamaged("table [" + table_ + "] has no column \"" + std::string(name) + "\"");
            }
            names_.emplace_back(name);
            index_.push_back(found);
        }
    }

    // Here, as in the other methods, field is a position in the wanted list, not in the table;
    // index_ translates it.
    std::int64_t Integer(int field, std::int64_t low, std::int64_t high) const {
        int column = index_[field];
        // The stored type is checked before the value is fetched, because SQLite would otherwise
        // convert silently: the text "abc" would read as 0, and so would NULL.
        if (row_.ColumnType(column) != SqliteType::Integer) {
            Bad(field, "is not a whole number");
        }
        std::int64_t value = row_.ColumnInt(column);
        if (value < low || value > high) {
            Bad(field, "is out of range");
        }
        return value;
    }
    std::int32_t Int32(int field) const {
        // The range check comes before the narrowing, so the cast cannot change the value.
        return static_cast<std::int32_t>(Integer(field, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
    }
    std::int16_t Int16(int field) const {
        return static_cast<std::int16_t>(Integer(field, std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max()));
    }
    float Float(int field) const {
        int column = index_[field];
        SqliteType type = row_.ColumnType(column);
        // Whole numbers are accepted too, since a column with NUMERIC affinity stores 2.0 as the
        // integer 2.
        if (type != SqliteType::Real && type != SqliteType::Integer) {
            Bad(field, "is not a number");
        }
        double value = row_.ColumnDouble(column);
        // NaN needs the isfinite test, as it compares false with the float limit and would slip
        // past the second condition. Converting a double beyond that limit to float would be
        // undefined behaviour.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
            Bad(field, "is out of range");
        }
        return static_cast<float>(value);
    }
    // A text column; no value reads as no text.
    std::optional<std::string> OptionalText(int field, std::size_t maxBytes) const {
        int column = index_[field];
        SqliteType type = row_.ColumnType(column);
        if (type == SqliteType::Null) {
            return std::nullopt;
        }
        if (type != SqliteType::Text) {
            Bad(field, "is not a text");
        }
        std::string_view text = row_.ColumnText(column);
        // The test against the budget also protects the subtraction below: with 10 bytes left, a
        // text of 12 is refused here, whereas 10 - 12 in an unsigned type would wrap to a huge
        // budget.
        if (text.size() > maxBytes || text.size() > textBudget_) {
            Bad(field, "is too long");
        }
        // The budget belongs to the caller and is shared by the readers of all tables, so this
        // const method uses up an allowance for the whole load, not for one row or table.
        textBudget_ -= text.size();
        // Copied because SQLite's column memory lasts only until the statement moves on.
        return std::string(text);
    }
    std::string Text(int field, std::size_t maxBytes) const {
        // Drops the difference between NULL and empty text; where that matters, as for CellList
        // and Animations, OptionalText is used instead.
        return OptionalText(field, maxBytes).value_or(std::string());
    }
    std::string ShortText(int field) const { return Text(field, limits_.MaxShortText); }
    std::string LongText(int field) const { return Text(field, limits_.MaxLongText); }

    // A field of an object, read as its member's type.
    void Read(int field, std::string& text) const { text = ShortText(field); }
    void Read(int field, std::vector<std::string>& list) const {
        list = SplitAtNul(LongText(field));
    }
    void Read(int field, world::Date& date) const {
        std::optional<world::Date> read = world::Date::FromIso(ShortText(field));
        if (!read) {
            Bad(field, "is not a date");
        }
        date = *read;
    }
    void Read(int field, std::int32_t& value) const { value = Int32(field); }
    void Read(int field, std::int16_t& value) const { value = Int16(field); }
    void Read(int field, float& value) const { value = Float(field); }

private:
    [[noreturn]] void Bad(int field, const char* problem) const {
        // The message uses the program's spelling of the column, which may differ in case from the
        // file's.
        ThrowDamaged("[" + table_ + "].\"" + names_[field] + "\" " + problem);
    }

    // Refers to the live statement, so one reader serves a whole loop and sees whichever row was
    // stepped to last. The statement, the limits and the budget must outlive the reader.
    const SqliteStatement& row_;
    std::string table_;
    const MapReadLimits& limits_;
    std::size_t& textBudget_;
    std::vector<std::string> names_;
    std::vector<int> index_;
};

InformationRecord ReadInformation(const RowReader& r, const MapReadLimits& limits) {
    InformationRecord info;
    // The numbers are positions in kInformationColumns; moving a column in that list means
    // changing them here.
    info.Balance = r.Int32(0);
    info.CurrentDate = r.ShortText(1);
    info.OriginX = r.Int32(2);
    info.OriginY = r.Int32(3);
    info.PropCount = r.Int32(4);
    // "BuildingCount" (5) and "AnimationCount" (6) are written for the record only.
    info.CellList = r.OptionalText(7, limits.MaxLongText);
    info.Animations = r.OptionalText(8, limits.MaxLongText);
    return info;
}

world::Building ReadBuilding(const RowReader& r) {
    world::Building b;
    int n = 0;
    // Mirrors InsertBuilding: the member's type picks the Read overload, and n must run through
    // the fields in the order of kBuildingColumns.
    ForEachBuildingField([&](const auto& field) { r.Read(n++, b.*field.Member); });
    return b;
}

// Amounts beyond this are no town's: summing a few of them must stay exact.
constexpr std::int64_t kMaxLedgerAmount = 1'000'000'000'000'000;

world::LedgerMonth ReadLedgerMonth(const RowReader& r) {
    world::LedgerMonth month;
    if (!world::ParseMonthText(r.ShortText(0), month)) {
        ThrowDamaged("[Ledger].\"Month\" is not a month");
    }
    int n = 1;
    for (const LedgerAmountField& field : kLedgerAmountFields) {
        // The bound on both sides leaves ample room in 64 bits: 9,000 amounts of 10^15 add up to 9
        // x 10^18, still under the limit of about 9.22 x 10^18.
        month.Sum(field.Kind) = r.Integer(n++, -kMaxLedgerAmount, kMaxLedgerAmount);
    }
    // After the loop n stands just past the last amount, where InsertLedger put the closing
    // balance.
    month.BalanceEnd = r.Int32(n);
    return month;
}

// The names of the version's tables must be plain tables: a view or virtual table could
// compute anything.
void CheckTablesArePlain(SqliteDb& db, int version) {
    const bool ledger = version >= kLedgerStoreVersion;
    // SQLite lists a virtual table with type 'table' as well, so only its CREATE text tells it
    // apart. Names are compared in lower case because SQLite treats table names without regard to
    // case.
    SqliteStatement tables =
        db.Prepare(std::string("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                               "lower(name) IN ('information', 'buildings'") +
                   (ledger ? ", 'ledger'" : "") + ") AND sql NOT LIKE 'CREATE VIRTUAL%'");
    tables.Step();
    // Two tables cannot share a name, so reaching the full count means that each expected name was
    // found once.
    if (tables.ColumnInt(0) != (ledger ? 3 : 2)) {
        ThrowDamaged("the store lacks its tables");
    }
}

void CheckIntegrity(SqliteDb& db) {
    // The argument 1 stops the check at the first problem. A sound file gives a single row with
    // the text "ok".
    SqliteStatement check = db.Prepare("PRAGMA quick_check(1)");
    if (!check.Step() || check.ColumnText(0) != "ok") {
        ThrowDamaged("the store file is damaged");
    }
}

int CountProgress(void* counter) {
    long& calls = *static_cast<long*>(counter);
    // A non-zero return makes SQLite stop the statement with SQLITE_INTERRUPT, which
    // ClassifyReadError reports as Damaged. The count runs on across the connection's statements:
    // 20,000 calls at 1000 steps each allow about 20 million steps in total, and the next call
    // ends the work.
    return ++calls > kMaxProgressCallbacks ? 1 : 0;
}

// What every connection to a file the game did not just write runs under: none of the file's
// triggers or views, no functions its schema names, a bound on the work of each connection and
// on the length of any value.
void GuardForeignStore(SqliteDb& db, long& progressCalls, const MapReadLimits& limits) {
    // Both callers apply these settings straight after opening, before any statement reads the
    // file's contents.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Whatever the file claims, no value read may exceed the largest text we accept.
    sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH,
                  static_cast<int>(std::min<std::size_t>(
                      std::max(limits.MaxLongText, limits.MaxShortText) + 1, 1 << 30)));
    // SQLite keeps the pointer to the counter, which is why the caller owns it and this function
    // does not use a local.
    sqlite3_progress_handler(db.get(), 1000, CountProgress, &progressCalls);
    db.Exec("PRAGMA trusted_schema = OFF");
    db.Exec("PRAGMA cell_size_check = ON");
}

// A store written by a later version may hold what this one cannot keep; one without a
// version (every store written before versions were kept) has the layout of version 1.
// Returns the store's version.
int CheckVersion(SqliteDb& db) {
    SqliteStatement version = db.Prepare("PRAGMA user_version");
    version.Step();
    std::int64_t found = version.ColumnInt(0);
    // Runs before the table checks, so a newer store with another layout is reported as TooNew
    // rather than Damaged.
    if (found > kMapStoreVersion) {
        throw MapStoreError(StoreFailure::TooNew, "the store has version " + std::to_string(found) +
                                                      ", this game reads up to " +
                                                      std::to_string(kMapStoreVersion));
    }
    // SQLite keeps this number as a signed 32-bit value, so a file can hold a negative one. A file
    // that never had it set gives 0, which is returned as it is and counts as older than any
    // higher version.
    if (found < 0) {
        ThrowDamaged("the store has the impossible version " + std::to_string(found));
    }
    return static_cast<int>(found);
}

StoreFailure ClassifyReadError(int code) {
    // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) is
    // 0x10B, which masks to 11, SQLITE_CORRUPT, and so becomes Damaged.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // no such table or column
        case SQLITE_TOOBIG:
        case SQLITE_INTERRUPT:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_RANGE:
        case SQLITE_FORMAT:
            return StoreFailure::Damaged;
        // Codes that say nothing about the contents, such as SQLITE_BUSY or SQLITE_IOERR, end up
        // here.
        default:
            return StoreFailure::Failed;
    }
}

SqliteDb OpenStore(const std::filesystem::path& store) {
    if (!StoreFileExists(store)) {
        ThrowMissing(store);
    }
    try {
        SqliteDb db = SqliteDb::Open(store);
        // While another connection holds a lock, SQLite retries for up to two seconds before it
        // gives up with SQLITE_BUSY.
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        return db;
    } catch (const SqliteError& e) {
        // The file can vanish between the first check and the open, so the test is repeated to
        // report Missing instead of Failed.
        if (!StoreFileExists(store)) {
            ThrowMissing(store);
        }
        throw MapStoreError(StoreFailure::Failed, e.what());
    }
}

}  // namespace

void WriteFreshStore(const std::filesystem::path& file, const MapRecords& records) {
    try {
        SqliteDb db = SqliteDb::Open(file, true);
        // Set before the transaction begins, because SQLite does not allow this setting to change
        // inside one.
        db.Exec("PRAGMA synchronous = FULL");
        {
            // The inner block ends the transaction object before Close, since its destructor uses
            // the connection. Schema, version and rows are committed together.
            Transaction transaction(db, "BEGIN IMMEDIATE");
            db.Exec(std::string(MapStoreSchemaSql()));
            db.Exec("PRAGMA user_version = " + std::to_string(kMapStoreVersion));
            // Without a record the table stays empty, and ReadMapRecords gives back an empty
            // Information.
            if (records.Information) {
                InsertInformation(db, *records.Information);
            }
            {
                // Prepared once for all buildings, in its own block so that the statement is gone
                // before COMMIT.
                SqliteStatement insert = db.Prepare(InsertSql("Buildings", kBuildingColumns));
                for (const world::Building& building : records.Buildings) {
                    InsertBuilding(insert, building);
                }
            }
            InsertLedger(db, records.Ledger);
            transaction.Commit();
        }
        db.Close();
    } catch (const SqliteError& e) {
        throw MapStoreError(StoreFailure::Failed, e.what());
    }
}

void CheckReplaceableStore(const std::filesystem::path& store) {
    if (!StoreFileExists(store)) {
        ThrowMissing(store);
    }
    try {
        SqliteDb db = SqliteDb::OpenReadOnly(store);
        long progressCalls = 0;
        GuardForeignStore(db, progressCalls, MapReadLimits{});
        // The version is checked first, as the argument, and decides whether the Ledger table is
        // required. Rows and file integrity are not examined here.
        CheckTablesArePlain(db, CheckVersion(db));
    } catch (const SqliteError& e) {
        if (!StoreFileExists(store)) {
            ThrowMissing(store);
        }
        throw MapStoreError(StoreFailure::Failed,
                            std::string("the store cannot be replaced: ") + e.what());
    } catch (const MapStoreError& e) {
        // Damaged becomes Failed, since the caller is saving and not loading. Other failures, such
        // as TooNew, are rethrown unchanged.
        if (e.failure() == StoreFailure::Damaged) {
            throw MapStoreError(StoreFailure::Failed,
                                std::string("the store cannot be replaced: ") + e.what());
        }
        throw;
    }
}

MapRecords ReadMapRecords(const std::filesystem::path& store, const MapReadLimits& limits) {
    // Stays outside the try block because OpenStore already turns its own SqliteError into
    // MapStoreError.
    SqliteDb db = OpenStore(store);
    long progressCalls = 0;
    try {
        GuardForeignStore(db, progressCalls, limits);
        MapRecords records;
        // One allowance for the texts of all tables together, handed by reference to each
        // RowReader.
        std::size_t textBudget = limits.MaxTotalText;
        // A plain BEGIN takes no lock yet; the snapshot starts with the first read, in
        // CheckVersion. The checks and the rows read after them therefore see the same state, even
        // if another program writes meanwhile.
        Transaction snapshot(db, "BEGIN");
        const int version = CheckVersion(db);
        CheckTablesArePlain(db, version);
        CheckIntegrity(db);
        {
            SqliteStatement select = db.Prepare("SELECT * FROM [Information]");
            RowReader reader(select, "Information", kInformationColumns, limits, textBudget);
            if (select.Step()) {
                records.Information = ReadInformation(reader, limits);
                // Steps again only after the record has been copied out, because stepping leaves
                // the current row behind.
                if (select.Step()) {
                    ThrowDamaged("table [Information] holds more than one record");
                }
            }
        }
        {
            SqliteStatement select = db.Prepare("SELECT * FROM [Buildings]");
            RowReader reader(select, "Buildings", kBuildingColumns, limits, textBudget);
            while (select.Step()) {
                // Tested before the row is read: with a limit of 3, three buildings pass and a
                // fourth row is refused.
                if (records.Buildings.size() >= limits.MaxBuildings) {
                    ThrowDamaged("table [Buildings] holds too many records");
                }
                records.Buildings.push_back(ReadBuilding(reader));
            }
        }
        // Older stores need not have this table, so their Ledger stays empty.
        if (version >= kLedgerStoreVersion) {
            SqliteStatement select = db.Prepare("SELECT * FROM [Ledger]");
            RowReader reader(select, "Ledger", kLedgerColumns, limits, textBudget);
            while (select.Step()) {
                if (records.Ledger.size() >= world::Ledger::kMonthsKept) {
                    ThrowDamaged("table [Ledger] holds too many records");
                }
                records.Ledger.push_back(ReadLedgerMonth(reader));
            }
        }
        // Nothing was written, so this only ends the snapshot. When something above throws, the
        // rollback happens during unwinding, before the handler runs.
        snapshot.Commit();
        return records;
    } catch (const SqliteError& e) {
        if (!StoreFileExists(store)) {
            ThrowMissing(store);
        }
        // Only database errors are translated here; a MapStoreError from the checks or from
        // RowReader passes through with its own failure.
        throw MapStoreError(ClassifyReadError(e.code()), e.what());
    }
}

bool StoreFileExists(const std::filesystem::path& store) {
    std::error_code ec;
    return std::filesystem::exists(store, ec);
}

}  // namespace store
