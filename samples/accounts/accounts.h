#pragma once

#include <optional>
#include <string>
#include <vector>

#include "samples/accounts/database.h"

namespace drawpulse {

struct Account {
    /// Absent until the account is stored.
    std::optional<std::string> id;
    std::string firstName;
    std::string lastName;
    std::string email;
};

/// The table of accounts. Its file is opened at the first use, so an ordinary run makes none.
class Accounts {
public:
    explicit Accounts(const Files& files) : db_(files) {}

    /// By last name and first name, whatever their case, and then in the order of their adding.
    std::vector<Account> all();
    /// Updates the account of that id, or adds one when there is no id. Tells whether it could.
    [[nodiscard]] bool save(const Account& account);

private:
    Database& db();

    Database db_;
};

}  // namespace drawpulse
