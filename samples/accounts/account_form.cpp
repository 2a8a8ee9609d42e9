/*
 * Builds the form for one account from a single table of lines. The constructor draws the
 * background, bar and labels, `show` adds the fields with the account's present values, and
 * `submit` copies their texts into an account and saves it through the store. A successful save
 * hides the overlay. When the form hides, its fields are removed and a parent list is reloaded.
 */
#include "samples/accounts/account_form.h"

#include <algorithm>
#include <array>
#include <utility>

#include "samples/accounts/account_list.h"
#include "samples/sample_look.h"

namespace drawpulse {
namespace {

// The pointer to member lets `show` read and `submit` write the same field of an account.
struct FormLine {
    const char* label;
    const char* placeholder;
    std::string Account::*value;
    TextField::InputType inputType = TextField::InputType::Default;
};

constexpr std::array<FormLine, 3> kLines{{
    {"First Name", "First name", &Account::firstName},
    {"Last Name", "Last name", &Account::lastName},
    {"Email address", "Email address", &Account::email, TextField::InputType::Email},
}};

}  // namespace

AccountForm::AccountForm(const Setup& setup, App& app, std::shared_ptr<Accounts> store,
                         const std::string& title)
    : Scene(setup), app_(app), store_(std::move(store)) {
    addSampleBackground(view());
    barHeight_ = newNavigationBar(view(), sampleBar(title, app.myApp.fontBold)).height();
    for (std::size_t line = 0; line < kLines.size(); ++line) {
        view().add<Text>({.text = kLines[line].label,
                          .at = {10, lineY(line)},
                          .size = 18,
                          .color = grey(0.3),
                          .anchor = kLeftEdge});
    }
}

void AccountForm::show(Phase phase) {
    if (phase != Phase::Did) return;
    const auto user = params<Account>();
    // A stage 320 wide gives fields of 170, which run from 130 to 300. From 400 upward they stay
    // at 250.
    const double fieldWidth = std::min(app_.platform.stage.width() - 150, 250.0);
    for (std::size_t line = 0; line < kLines.size(); ++line) {
        // The fields are kept in the order of `kLines`, because `submit` pairs the two by index.
        fields_.push_back(&app_.platform.views.addTextField(
            view(), {.at = {130, lineY(line)},
                     .size = {fieldWidth, 30},
                     .anchor = kLeftEdge,
                     .text = user.*kLines[line].value,
                     .placeholder = kLines[line].placeholder,
                     .inputType = kLines[line].inputType,
                     .onInput = std::bind_front(&AccountForm::fieldHandler, this)}));
    }
    addSampleButton(view(), app_.myApp, "Submit", fields_.back()->y() + 50, [this] { submit(); });
}

void AccountForm::hide(Phase phase) {
    if (phase != Phase::Will) return;
    // The member is emptied before the first removal, so nothing that runs meanwhile finds a
    // pointer to a removed field.
    for (TextField* field : std::exchange(fields_, {})) field->remove();
    // The cast gives null for a parent of another type, and then nothing is reloaded.
    if (auto* list = parent<AccountList>()) list->reloadTable();
}

// Lines are 40 apart: below a bar 50 high they lie at 80, 120 and 160.
double AccountForm::lineY(std::size_t line) const {
    return barHeight_ + 30 + 40 * static_cast<double>(line);
}

void AccountForm::fieldHandler(const InputEvent& event) const {
    if (event.phase != InputEvent::Phase::Submitted) return;
    app_.platform.views.dismissKeyboard();
    app_.console.print(event.text);
}

void AccountForm::submit() {
    // Starting from the params keeps the id, which decides whether the store updates an account or
    // adds one.
    auto account = params<Account>();
    for (std::size_t line = 0; line < fields_.size(); ++line) {
        account.*kLines[line].value = fields_[line]->text();
    }
    if (store_->save(account)) return app_.platform.scenes.hideOverlay();
    // The keys that answer the alert must not land in a field.
    app_.platform.views.dismissKeyboard();
    app_.platform.dialogs.showAlert({"Not saved", "The account could not be saved."});
}

}  // namespace drawpulse
