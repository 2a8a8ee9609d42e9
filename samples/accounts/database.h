#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

struct sqlite3;

namespace drawpulse {

/// The record store: one table in an SQLite file. Values reach the database only as bound
/// parameters, and names come from the scheme alone.
class Database {
public:
    /// From column name to value. A column that holds null is absent.
    using Record = std::map<std::string, std::string>;

    struct Scheme {
        std::string tableName;
        /// From column name to SQL type. The table also gets the column "id".
        std::map<std::string, std::string> columns;
    };

    /// Selects rows: SQL of the program's own, with a "?" for each value. An empty one selects all.
    struct Condition {
        std::string sql;
        std::vector<std::string> values;
    };

    /// The result code of a statement that succeeded.
    static constexpr int kOk = 0;

    explicit Database(const Files& files) : files_(files) {}

    /// Opens or makes the file in the documents folder, and makes the table if it is missing.
    /// Where that fails, so does every later statement.
    void init(std::string_view databaseName, Scheme scheme);
    bool isOpen() const { return handle_ != nullptr; }
    void close() { handle_.reset(); }

    // These give SQLite's result code, and pass over fields that are no columns of the scheme.

    [[nodiscard]] int create(const Record& record);
    [[nodiscard]] int update(const Record& record, const Condition& where = {});
    [[nodiscard]] int remove(const Condition& where);

    /// The rows of a query of the program's own, in its order.
    std::vector<Record> read(const std::string& query);

private:
    struct Close {
        void operator()(sqlite3* handle) const;
    };

    Record columnsOf(Record record) const;
    int run(const std::string& sql, const std::vector<std::string>& values,
            std::vector<Record>* rows = nullptr);

    const Files& files_;
    std::unique_ptr<sqlite3, Close> handle_;
    Scheme scheme_;
};

}  // namespace drawpulse
