#pragma once

#include <memory>
#include <vector>

#include "platform/widgets/list_view.h"
#include "samples/accounts/accounts.h"
#include "shell/app.h"

namespace drawpulse {

/// Lists the accounts under the `pageTitle` of its `Params`, and opens the forms for them.
class AccountList : public Scene {
public:
    AccountList(const Setup& setup, App& app, std::shared_ptr<Accounts> store);

    /// Empties the list and fills it from the store.
    void reloadTable();

private:
    void show(Phase phase) override;

    void addAccount() const;
    void onRowRender(Row& row) const;
    void onRowTouch(std::size_t index, RowPhase phase) const;

    App& app_;
    std::shared_ptr<Accounts> store_;
    ListView* myList_ = nullptr;
    std::vector<Account> accounts_;
};

}  // namespace drawpulse
