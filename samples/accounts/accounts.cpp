/*
 * Turns accounts into database records and back. Both operations reach the table through `db`,
 * which opens the file when it is not open, and so tries again after a failed attempt.
 */
#include "samples/accounts/accounts.h"

namespace drawpulse {

std::vector<Account> Accounts::all() {
    std::vector<Account> accounts;
    for (Database::Record& row :
         db().read("SELECT * FROM accounts ORDER BY LOWER(lastName), LOWER(firstName), id ASC")) {
        // A column that was null is missing from the record, and `[]` then gives an empty text.
        accounts.push_back({row["id"], row["firstName"], row["lastName"], row["email"]});
    }
    return accounts;
}

bool Accounts::save(const Account& account) {
    const Database::Record record{
        {"firstName", account.firstName}, {"lastName", account.lastName}, {"email", account.email}};
    const int result =
        account.id ? db().update(record, {"id = ?", {*account.id}}) : db().create(record);
    return result == Database::kOk;
}

Database& Accounts::db() {
    if (!db_.isOpen()) {
        db_.init("accounts.db",
                 {"accounts", {{"firstName", "text"}, {"lastName", "text"}, {"email", "text"}}});
    }
    return db_;
}

}  // namespace drawpulse
