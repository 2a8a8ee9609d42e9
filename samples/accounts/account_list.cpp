/*
 * Shows the stored accounts as rows below a navigation bar and opens overlays to add or edit one.
 * `reloadTable` copies the accounts from the store, and rows are drawn and touched by their index
 * in that copy, so the rows and the copy must change together. It runs before the scene shows,
 * from the scroll listener, and when an account form hides.
 */
#include "samples/accounts/account_list.h"

#include "samples/sample_look.h"
#include "samples/sample_row.h"
#include "shell/params.h"
#include "shell/reload_triggers.h"
#include "shell/scene_names.h"

namespace drawpulse {

AccountList::AccountList(const Setup& setup, App& app, std::shared_ptr<Accounts> store)
    : Scene(setup), app_(app), store_(std::move(store)) {
    const auto [width, height] = app.platform.stage.screen().size;
    addSampleBackground(view());
    auto options = sampleBar(params<Params>().pageTitle, app.myApp.fontBold);
    options.rightButton = {.label = "Add",
                           .onEvent = inPhase(TouchPhase::Began, [this] { addAccount(); })};
    // The list takes what the bar leaves: on a screen 480 high with a bar of 50, it is 430 high.
    const double bar = newNavigationBar(view(), options).height();
    myList_ =
        &view().add<ListView>({.frame = {0, bar, width, height - bar},
                               .background = kTransparent,
                               .onRowRender = std::bind_front(&AccountList::onRowRender, this),
                               .onRowTouch = std::bind_front(&AccountList::onRowTouch, this),
                               .onScroll = tableViewListener([this] { reloadTable(); })});
}

void AccountList::reloadTable() {
    myList_->deleteAllRows();
    // Filled before the first row is inserted, since drawing a row reads its account from here.
    accounts_ = store_->all();
    while (myList_->rowCount() < accounts_.size()) myList_->insertRow(kSampleRow);
}

void AccountList::show(Phase phase) {
    if (phase == Phase::Will) reloadTable();
}

void AccountList::addAccount() const {
    SceneOptions options = slideIn();
    options.isModal = false;
    app_.platform.scenes.showOverlay(scene::kRegistration, options);
}

void AccountList::onRowRender(Row& row) const {
    const Account& account = accounts_[row.index()];
    drawSampleRow(row, app_.myApp, account.firstName + ' ' + account.lastName, account.email);
}

void AccountList::onRowTouch(std::size_t index, RowPhase phase) const {
    if (phase != RowPhase::Release) return;
    // The account goes along with its id, so saving the form updates it.
    app_.platform.scenes.showOverlay(scene::kEditUser, slideIn(accounts_[index]));
}

}  // namespace drawpulse
