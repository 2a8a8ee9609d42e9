/*
 * Lists the draws of one game and opens the payouts of a touched row above a dimmed page.
 * onRowTouch() starts the dimming and shows the overlay; resumeGame() undoes both.
 */
#include "screens/results/game_page.h"

#include "shell/scene_names.h"

namespace drawpulse {

// The list gets a callback to this object before `overlayBg_` exists, so it must not call it
// during construction. The page removes the one under its other name, not itself.
GamePage::GamePage(const Setup& setup, App& app)
    : ResultsListPage(
          setup, app,
          {.title = setup.paramsAs<Params>().gameName,
           .placeList = belowBand,
           .removedPages = {setup.name == scene::kGamePage ? scene::kGamePage2 : scene::kGamePage,
                            scene::kStatePage, scene::kPrivacy},
           .onRowTouch = std::bind_front(&GamePage::onRowTouch, this)}),
      overlayBg_(view().add<Shape>(app.platform.stage.screen().area(), kBlack)) {
    overlayBg_.setAlpha(0);
}

void GamePage::resumeGame() {
    // Cancelled first, or a dimming still under way could darken the page again.
    dimming_.cancel();
    overlayBg_.setAlpha(0);
    app().platform.scenes.remove(scene::kPayouts);
}

std::string GamePage::feedName() const {
    return cacheFileOf(params<Params>().gameID);
}

Request GamePage::request(Load /*load*/) const {
    return app().service.gameDocument("gamepage", params<Params>().gameID);
}

std::optional<MenuData> GamePage::gameOf(const Story& /*story*/) const {
    const auto page = params<Params>();
    return MenuData{page.gameID, page.gameName};
}

void GamePage::onRowTouch(std::size_t index, RowPhase phase) {
    // While the side menu is out, a touch goes to it and opens no payouts.
    if (SideMenu& sideMenu = frame().sideMenu(); sideMenu.menuOut()) return sideMenu.menu();
    const auto& date = story(index).info.date;
    if (phase != RowPhase::Release || !date) return;

    // Rows count from 0 but `stateNum` from 1, so the first row sends 1.
    const SceneOptions options = overlayChange({.stateNum = index + 1,
                                                .gameID = params<Params>().gameID,
                                                .date = *date,
                                                .feedName = "payouts.rss",
                                                .pageTitle = "Payouts: " + *date});
    dimming_ = transition(overlayBg_, {.time = options.time, .alpha = 0.5});
    app().platform.scenes.showOverlay(scene::kPayouts, options);
}

}  // namespace drawpulse
