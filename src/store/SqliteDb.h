// SPDX-License-Identifier: GPL-3.0-or-later
// Thin RAII wrappers over an SQLite connection and a prepared statement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// Raised by the wrappers; `code` is the SQLite result code (primary and extended).
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

enum class SqliteType { Integer, Real, Text, Blob, Null };

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1. Texts are bound with their byte length, so an embedded
    // U+0000 is stored like any other character.
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);

    // Runs one step: true when a row is ready, false when the statement is done.
    bool Step();
    void Reset();

    // Result columns are numbered from 0.
    int ColumnCount() const;
    std::string_view ColumnName(int column) const;
    SqliteType ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    // The whole text, U+0000 included, valid until the next Step, Reset or column read.
    std::string_view ColumnText(int column) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteDb {
public:
    // Opens an existing database file for reading and writing (read-only when the file is
    // write-protected); never creates one unless `create` is set, and then never through a
    // symbolic link.
    static SqliteDb Open(const std::filesystem::path& path, bool create = false);
    // Opens an existing database file for reading only.
    static SqliteDb OpenReadOnly(const std::filesystem::path& path);

    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(SqliteDb&& other) noexcept;
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Runs one or more statements without results.
    void Exec(const std::string& sql);
    SqliteStatement Prepare(std::string_view sql);
    // Closes the connection, reporting a failure to close (a pending statement, a failed sync).
    void Close();

    sqlite3* get() const { return db_; }

private:
    explicit SqliteDb(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

// The message of the latest failure on the connection, prefixed by `what`.
[[noreturn]] void ThrowSqlite(sqlite3* db, int code, std::string_view what);

}  // namespace store
