/*
 * Provides a results list whose own scene name tells the service which document to send for the
 * game.
 */
#include "screens/results/number_tool_page.h"

namespace drawpulse {

NumberToolPage::NumberToolPage(const Setup& setup, App& app, std::vector<const char*> removedPages)
    : ResultsListPage(
          setup, app,
          {.title = setup.paramsAs<Params>().gameName, .removedPages = std::move(removedPages)}) {}

Request NumberToolPage::request(Load /*load*/) const {
    return app().service.gameDocument(name(), params<Params>().gameID);
}

// The game's number comes from the story but its name from the page; a story without a number
// yields no menu data.
std::optional<MenuData> NumberToolPage::gameOf(const Story& story) const {
    if (!story.info.gameID) return std::nullopt;
    return MenuData{*story.info.gameID, params<Params>().gameName};
}

}  // namespace drawpulse
