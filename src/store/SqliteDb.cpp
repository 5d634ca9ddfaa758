// SPDX-License-Identifier: GPL-3.0-or-later
// RAII wrappers over the SQLite C interface.
#include "store/SqliteDb.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

namespace store {

// Gives SQLite connections and statements owners that free them, and turns failing result codes
// into SqliteError. A connection from Open or OpenReadOnly prepares statements, which are bound,
// stepped until Step returns false and reset for another run. Failures of open, prepare, bind,
// step and exec end in this function, which takes the text and extended code from the connection,
// so no other call may use that connection in between. Without a handle, only the passed code
// describes the failure.
void ThrowSqlite(sqlite3* db, int code, std::string_view what) {
    std::string text(what);
    text += ": ";
    text += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(db != nullptr ? sqlite3_extended_errcode(db) : code, text);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // SQLite takes the length as an int, and a negative one means "read up to the first NUL", so a
    // larger size must not reach the cast.
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw SqliteError(SQLITE_TOOBIG, "statement too long");
    }
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when a constructor throws, but SQLite leaves stmt_ null
        // after a failed prepare, so nothing leaks.
        ThrowSqlite(db, rc, "prepare");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

static void CheckBind(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) {
        ThrowSqlite(db, rc, "bind");
    }
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
    CheckBind(db_, sqlite3_bind_int64(stmt_, index, value));
}

void SqliteStatement::BindDouble(int index, double value) {
    CheckBind(db_, sqlite3_bind_double(stmt_, index, value));
}

void SqliteStatement::BindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before Step.
    CheckBind(db_, sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8));
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    ThrowSqlite(db_, rc, "step");
}

void SqliteStatement::Reset() {
    // The result repeats the error of the last step, which Step has already thrown, so it is
    // ignored here.
    sqlite3_reset(stmt_);
    // A reset alone keeps the old values; cleared, a parameter not bound again is NULL in the next
    // run.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string_view SqliteStatement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name != nullptr ? std::string_view(name) : std::string_view();
}

SqliteType SqliteStatement::ColumnType(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return SqliteType::Integer;
        case SQLITE_FLOAT:
            return SqliteType::Real;
        case SQLITE_TEXT:
            return SqliteType::Text;
        case SQLITE_BLOB:
            return SqliteType::Blob;
        default:
            return SqliteType::Null;
    }
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) {
        return {};
    }
    // Asked only after sqlite3_column_text, which may convert the value to UTF-8 and so change its
    // length.
    int bytes = sqlite3_column_bytes(stmt_, column);
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)};
}

SqliteDb SqliteDb::Open(const std::filesystem::path& path, bool create) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    SqliteDb owner(db);  // sqlite3_open_v2 may hand back a handle even on failure
    if (rc != SQLITE_OK) {
        // The message is copied into the exception before unwinding lets `owner` close the handle.
        ThrowSqlite(db, rc, "open " + path.string());
    }
    // From here on calls return the detailed code, such as 1034 (10 + 4 * 256, a failed fsync)
    // instead of the plain 10 (I/O error).
    sqlite3_extended_result_codes(db, 1);
    return owner;
}

SqliteDb SqliteDb::OpenReadOnly(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb owner(db);
    if (rc != SQLITE_OK) {
        ThrowSqlite(db, rc, "open " + path.string());
    }
    sqlite3_extended_result_codes(db, 1);
    return owner;
}

SqliteDb::~SqliteDb() {
    // With statements still open, SQLite puts off the real close until the last one is finalized;
    // a null handle is ignored.
    sqlite3_close_v2(db_);
}

SqliteDb::SqliteDb(SqliteDb&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteDb::Exec(const std::string& sql) {
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ThrowSqlite(db_, rc, sql);
    }
}

SqliteStatement SqliteDb::Prepare(std::string_view sql) {
    return SqliteStatement(db_, sql);
}

void SqliteDb::Close() {
    // Taken out of the object first, so that the destructor cannot close it a second time, even
    // after the throw below.
    sqlite3* db = std::exchange(db_, nullptr);
    int rc = sqlite3_close(db);
    if (rc != SQLITE_OK) {
        // sqlite3_close refuses while statements are open and leaves the connection alive; this
        // call hands it over to be freed with the last of them. The message then comes from the
        // code, as the handle may be gone.
        sqlite3_close_v2(db);
        throw SqliteError(rc, std::string("close: ") + sqlite3_errstr(rc));
    }
}

}  // namespace store
