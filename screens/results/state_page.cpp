/*
 * Runs the home page on top of the shared list page: it requests the document of the current state
 * and opens a game when its row is released. The base class does the loading and calls back for
 * the request, the game of a story and the work after a fill. Rows are dropped when the page
 * starts to hide, and the base fills them again at the next show.
 */
#include "screens/results/state_page.h"

#include "platform/json.h"
#include "shell/advertising.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

// Absent fields are left out of the record, not written as null.
Json recordOf(const StoryInfo& info) {
    Json record = Json::object();
    if (info.gameID) record["gameID"] = *info.gameID;
    if (info.gameName) record["gameName"] = *info.gameName;
    return record;
}

}  // namespace

// The touch handler is bound to this before the page is complete. That holds because the base only
// stores it until a row is touched.
StatePage::StatePage(const Setup& setup, App& app, const StatePageConfig& config)
    : ResultsListPage(setup, app,
                      {.title = app.stored.settings().value_or(Settings{}).stateName,
                       .isHomePage = true,
                       .reloadFlag = &MyApp::reloadTrueStates,
                       .placeList = config.placeList,
                       .removedPages = {scene::kGamePage, scene::kGamePage2, scene::kPrivacy},
                       .onRowTouch = std::bind_front(&StatePage::onRowTouch, this),
                       .coverColor = config.coverColor}),
      asksTracking_(config.asksTrackingInSimulator || !app.platform.device.isSimulator) {
    if (config.storesBarHeight)
        app.stored.changeAdSettings({.navBarHeight = frame().measures().bar});
}

Request StatePage::request(Load load) const {
    // A reload prefers the stored settings, so it can follow a changed state. The first load, or a
    // reload with nothing stored, uses the frame's settings.
    const auto current = load == Load::Again ? app().stored.settings() : std::nullopt;
    return app().service.statePage(current.value_or(frame().settings()).stateID);
}

std::optional<MenuData> StatePage::gameOf(const Story& story) const {
    if (!story.info.gameID) return std::nullopt;
    return MenuData{*story.info.gameID, story.info.gameName.value_or("")};
}

// Runs after every fill, reloads included, and not just at the first one.
void StatePage::afterFill() {
    offerAdConsent(app(), params<Params>());
    if (asksTracking_) requestTrackingConsent(app());
}

void StatePage::hide(Phase phase) {
    if (phase == Phase::Will) purgeList();
}

void StatePage::onRowTouch(std::size_t index, RowPhase phase) {
    if (phase != RowPhase::Release) return;
    // The record is printed before the game is checked, so a story without a game ID is logged
    // although its tap opens nothing.
    app().console.print_r(recordOf(story(index).info));
    const auto game = gameOf(story(index));
    if (!game) return;
    passGate(app(), scene::kGamePage,
             pageChange({.stateNum = index + 1,
                         .gameID = game->gameId,
                         .gameName = game->gamename,
                         .feedName = "gamePage.rss"}));
}

}  // namespace drawpulse
