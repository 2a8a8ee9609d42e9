/*
 * Shows the states as a list of rows and turns a touch into the stored choice. Each time the page
 * has come on, the service's list is taken from the caches folder, or fetched if it is missing,
 * before the rows are built. Rows come from the feed named in the scene's params, while the games
 * of a state come from the service's list, so a pick has to join the two by id. A pick saves the
 * state, starts the downloads of its games and leaves for the state page once the home page file
 * has arrived.
 */
#include "shell/state_chooser.h"

#include <algorithm>

#include "shell/advertising.h"
#include "shell/reload_triggers.h"
#include "shell/scene_frame.h"
#include "shell/scene_names.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

constexpr double kRowHeight = 60;

}  // namespace

// The two file names end up in different folders: processRSSFeed() reads `feedName` from the
// resources and `menuFeedName` from the caches.
Params chooserParams(std::string feedName) {
    return {.feedName = std::move(feedName),
            .menuFeedName = kStateListFile,
            .pageTitle = "Choose a State"};
}

// Deleting the settings does not reset hasSavedSettings(), so a state saved earlier in this run
// still keeps StateRefresh from storing its own.
void changeState(App& app) {
    app.stored.deleteSettings();
    app.goToFresh(scene::kFeed, pageChange(chooserParams("states.rss")));
}

StateChooser::StateChooser(const Setup& setup, App& app) : Scene(setup), app_(app) {
    const Stage& stage = app.platform.stage;
    const AdSettings adSettings = app.stored.adSettings();

    view().add<Shape>(stage.screen().area(), kPageBackground);
    const double bar = newNavigationBar(view(), {.backgroundColor = adSettings.colors.first.value,
                                                 .title = "Select A State",
                                                 .titleColor = kWhite,
                                                 .font = "HelveticaNeue"})
                           .height();
    // The bar's height is known only once the bar has been built, so it is stored here. When the
    // same height is stored already, nothing is written.
    app.stored.changeAdSettings({.navBarHeight = bar});

    const Rect listFrame = clearOfBanner(measurePage(app, adSettings, bar));
    // Beneath the list's top, where only a pull uncovers it.
    auto& spinner = view().add<Spinner>({.at = {stage.width() / 2, listFrame.y + 20}});
    spinner.setVisible(false);
    myList_ =
        &view().add<ListView>({.frame = listFrame,
                               .background = kTransparent,
                               .bottomPadding = stage.height() / 4,
                               .onRowRender = std::bind_front(&StateChooser::onRowRender, this),
                               .onRowTouch = std::bind_front(&StateChooser::onRowTouch, this),
                               .onScroll = tableViewListener([this] { displayFeed(); }, &spinner)});
}

void StateChooser::show(Phase phase) {
    // This runs in both phases, ahead of the check, whereas the list is filled only once the page
    // is fully on.
    app_.platform.scenes.removeHidden();
    if (phase != Phase::Did) return;
    displayFeed();
    addReloadBar(*this, [this] { displayFeed(); });
}

void StateChooser::hide(Phase phase) {
    if (phase != Phase::Will) return;
    // The rows go before the page does; the next show() builds them again from the files.
    myList_->deleteAllRows();
    // The home page's fetch is tied to whileShown(), so its listener cannot be relied on to clear
    // the flag once the page is hidden. Left set, it would block every pick on a later visit.
    pickUnderWay_ = false;
}

void StateChooser::displayFeed() {
    // A list that is already cached is shown without a request, also on a reload or a pull.
    if (fileExists(app_.platform.files, kStateListFile, Folder::Caches)) return processRSSFeed();
    app_.platform.downloads.fetch(app_.service.stateList(), kStateListFile, whileShown(),
                                  [this](Outcome outcome) {
                                      if (outcome == Outcome::Arrived) return processRSSFeed();
                                      app_.platform.dialogs.showAlert(downloadAlert());
                                  });
}

void StateChooser::processRSSFeed() {
    app_.platform.dialogs.setActivityIndicator(false);
    const auto entry = params<Params>();
    // A list that cannot be read leaves the one read before.
    const auto load = [this](std::vector<StateEntry>& list, const std::string& name,
                             Folder folder) {
        auto states = decodeStateList(app_.platform.files.read(name, folder).value_or(""));
        if (states) list = std::move(*states);
    };
    // The rows go before `stories_` is replaced, because onRowRender() looks up its state by the
    // row's index. A shorter list under old rows would be read past its end.
    myList_->deleteAllRows();
    load(stories_, entry.feedName, Folder::Resources);
    load(menuStories_, entry.menuFeedName, Folder::Caches);
    showTableView();

    offerAdConsent(app_, entry);
    requestTrackingConsent(app_);
}

void StateChooser::showTableView() {
    // Rows are added only up to the number of states, so a second call without a deletion in
    // between adds none.
    while (myList_->rowCount() < stories_.size()) {
        myList_->insertRow({.height = kRowHeight, .rowColor = {kWhite, kWhite}});
    }
}

void StateChooser::onRowRender(Row& row) const {
    const double width = row.size().width;
    const double middle = kRowHeight / 2;
    row.add<Image>(app_.myApp.icons, kStateIconFrame, Point{20, middle});
    // A state without a name still gets its row, with an empty title, so that row index and place
    // in `stories_` stay the same.
    row.add<Text>({.text = cutTitle(stories_[row.index()].name.value_or(""), titleLength(width)),
                   .at = {42, middle},
                   .font = app_.myApp.fontBold,
                   .size = 18,
                   .color = kBlack,
                   .anchor = kLeftEdge});
    row.add<Image>(app_.myApp.icons, kArrowFrame, Point{width - 20, middle});
}

void StateChooser::onRowTouch(std::size_t index, RowPhase phase) {
    // A second release is ignored until the first pick has been answered or the page is hidden;
    // otherwise two picks could compete for the settings and the home page file.
    if (phase != RowPhase::Release || pickUnderWay_) return;
    pickUnderWay_ = true;

    Downloads& downloads = app_.platform.downloads;
    const StateEntry& story = stories_[index];
    // The number counts from 1: the row with index 5 is stored as state 6. The pick holds copies,
    // so a reload of the lists cannot change it.
    const Settings pick{story.name.value_or(""), story.id, index + 1, gamesOf(index)};
    // The games may well arrive after the chooser has gone.
    const auto downloadListener = [&dialogs = app_.platform.dialogs](Outcome outcome) {
        if (outcome == Outcome::Failed) dialogs.showAlert(downloadAlert());
    };
    for (const MenuData& game : pick.menuInfo) {
        const std::string file = cacheFileOf(game.gameId);
        // The id comes out of a downloaded list and becomes part of a file name. A game whose name
        // would not be a plain one is passed over, and the others are still fetched.
        if (!isPlainFileName(file)) continue;
        downloads.fetch(app_.service.gameDocument("gamepage", game.gameId), file, app_.lifetime(),
                        downloadListener);
    }
    // Saved before the home page is asked for, so the choice stands even if that download fails.
    app_.stored.saveSettings(pick);
    downloads.fetch(app_.service.statePage(pick.stateID), kHomePageFile, whileShown(),
                    [this](Outcome outcome) { downloadStateListener(outcome); });
}

// The two lists usually need no search if they run in step, so the same index is tried first. If
// row 3 is "CO" but the service's entry 3 is "CT", the whole list is searched for "CO". An id
// found nowhere gives no games, and the pick goes on without them.
std::vector<MenuData> StateChooser::gamesOf(std::size_t index) const {
    const std::string& id = stories_[index].id;
    if (index < menuStories_.size() && menuStories_[index].id == id)
        return menuStories_[index].games;
    const auto entry = std::ranges::find(menuStories_, id, &StateEntry::id);
    return entry != menuStories_.end() ? entry->games : std::vector<MenuData>{};
}

void StateChooser::downloadStateListener(Outcome outcome) {
    // Cleared whatever the outcome, so that after a failure the user can touch a row again.
    pickUnderWay_ = false;
    if (outcome == Outcome::Arrived) return app_.goToFresh(scene::kStatePage);
    app_.platform.dialogs.showAlert(downloadAlert());
}

}  // namespace drawpulse
