#pragma once

#include <memory>
#include <string>
#include <vector>

#include "samples/accounts/accounts.h"
#include "shell/app.h"

namespace drawpulse {

/// The overlay that edits the `Account` that is its params, or adds one when it has none.
class AccountForm : public Scene {
public:
    AccountForm(const Setup& setup, App& app, std::shared_ptr<Accounts> store,
                const std::string& title);

private:
    void show(Phase phase) override;
    void hide(Phase phase) override;

    double lineY(std::size_t line) const;
    void fieldHandler(const InputEvent& event) const;
    void submit();

    App& app_;
    std::shared_ptr<Accounts> store_;
    double barHeight_ = 0;
    std::vector<TextField*> fields_;
};

}  // namespace drawpulse
