/*
 * Builds SQL for one table and runs it through SQLite. The public operations all pass their
 * statement to `run`, which prepares it, binds the values, steps through the rows and finalizes
 * it. `init` has to open the file first: without a handle `run` gives SQLITE_CANTOPEN, and `read`
 * then returns no rows.
 */
#include "samples/accounts/database.h"

#include <utility>

#include <sqlite3.h>

namespace drawpulse {
namespace {

// The header writes the code as a plain 0 so that it need not include sqlite3.h. This stops the
// build if the two differ.
static_assert(Database::kOk == SQLITE_OK);

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

std::string whereClause(const Database::Condition& where) {
    return where.sql.empty() ? "" : " WHERE " + where.sql;
}

Database::Record currentRow(sqlite3_stmt* statement) {
    Database::Record row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its byte count, because fetching may convert the value, and
        // the count must be that of the converted text. A null pointer stands for a null column,
        // which is left out.
        if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            row[sqlite3_column_name(statement, column)].assign(
                text, text + sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

}  // namespace

void Database::Close::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void Database::init(std::string_view databaseName, Scheme scheme) {
    // An earlier file is closed first, so that a failure below leaves the database closed and not
    // on the old file.
    close();
    scheme_ = std::move(scheme);
    const auto file = files_.path(databaseName, Folder::Documents);
    if (!file) return;

    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file->c_str(), &handle);
    handle_.reset(handle);  // There is one to close even after a failure.
    if (result != SQLITE_OK) return close();

    std::string sql = "CREATE TABLE IF NOT EXISTS " + scheme_.tableName + " (";
    // Every column ends in a comma because the id follows. One column "email" of type "text" gives
    // "(email text, id INTEGER PRIMARY KEY)".
    for (const auto& [name, type] : scheme_.columns) sql.append(name + ' ').append(type + ", ");
    run(sql + "id INTEGER PRIMARY KEY)", {});
}

// Fields "email" and "lastName" give "(id, email, lastName) VALUES (NULL, ?, ?)". With no fields
// left the statement still holds the id.
int Database::create(const Record& record) {
    // A null id has the database assign one.
    std::string names = "id";
    std::string places = "NULL";
    std::vector<std::string> values;
    for (const auto& [name, value] : columnsOf(record)) {
        names += ", " + name;
        places += ", ?";
        values.push_back(value);
    }
    return run("INSERT INTO " + scheme_.tableName + " (" + names + ") VALUES (" + places + ")",
               values);
}

int Database::update(const Record& record, const Condition& where) {
    std::string changes;
    std::vector<std::string> values;
    for (const auto& [name, value] : columnsOf(record)) {
        changes += (changes.empty() ? "" : ", ") + name + " = ?";
        values.push_back(value);
    }
    // SQLite numbers the "?" marks from left to right, so the values of SET must come before those
    // of WHERE.
    values.insert(values.end(), where.values.begin(), where.values.end());
    return run("UPDATE " + scheme_.tableName + " SET " + changes + whereClause(where), values);
}

int Database::remove(const Condition& where) {
    return run("DELETE FROM " + scheme_.tableName + whereClause(where), where.values);
}

std::vector<Database::Record> Database::read(const std::string& query) {
    std::vector<Record> rows;
    run(query, {}, &rows);
    return rows;
}

Database::Record Database::columnsOf(Record record) const {
    std::erase_if(record,
                  [&](const auto& field) { return !scheme_.columns.contains(field.first); });
    return record;
}

int Database::run(const std::string& sql, const std::vector<std::string>& values,
                  std::vector<Record>* rows) {
    if (!handle_) return SQLITE_CANTOPEN;

    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &prepared, nullptr);
    // Owns the statement from here on, so it is finalized on every return. Finalizing null, as
    // after a failed prepare, does nothing.
    const Statement statement(prepared, &sqlite3_finalize);
    for (int i = 0; i < std::ssize(values) && result == SQLITE_OK; ++i) {
        // Parameters count from 1. SQLITE_STATIC makes no copy, which holds because the caller's
        // values outlive the statement.
        result = sqlite3_bind_text64(prepared, i + 1, values[i].data(), values[i].size(),
                                     SQLITE_STATIC, SQLITE_UTF8);
    }
    if (result != SQLITE_OK) return result;

    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (rows) rows->push_back(currentRow(prepared));
    }
    return result == SQLITE_DONE ? kOk : result;
}

}  // namespace drawpulse
