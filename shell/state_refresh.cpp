/*
 * Looks up the wanted state in the service's list, prefetches its games and stores it unless a
 * state was saved in this run. The stored name decides which state is wanted, then the configured
 * edition, then the built-in default.
 */
#include "shell/state_refresh.h"

#include "platform/numbers.h"
#include "shell/state_list.h"

namespace drawpulse {
namespace {

constexpr const char* kDefaultState = "Maryland";

}  // namespace

StateRefresh::StateRefresh(App& app)
    : app_(app), target_(app.config.editionState.value_or(kDefaultState)) {
    if (const auto settings = app.stored.settings(); settings && !settings->stateName.empty()) {
        target_ = settings->stateName;
        app.console.print("theState " + target_);
    }
    app.platform.downloads.fetch(app.service.stateList(), kStateListFile, life_.lifetime(),
                                 [this](Outcome outcome) {
                                     if (outcome == Outcome::Arrived) apply();
                                 });
}

void StateRefresh::apply() {
    const auto states = decodeStateList(app_.readCached(kStateListFile).value_or(""));
    if (!states) return;
    app_.console.print(std::to_string(states->size()));

    std::optional<Settings> refreshed;
    for (std::size_t number = 1; number <= states->size(); ++number) {
        const StateEntry& state = (*states)[number - 1];
        // Names are compared without their surrounding blanks. The loop runs on after a match, so
        // of two entries with the same name the later one counts.
        if (!state.name || trimString(*state.name) != trimString(target_)) continue;
        app_.console.print("ID:");
        app_.console.print(std::to_string(number));
        refreshed = {*state.name, state.id, number, state.games};
    }
    if (!refreshed) return;
    // Only a found state ends the wait. After the early returns above, the download started by the
    // constructor can still call apply() with a newer list.
    life_.end();

    for (const MenuData& game : refreshed->menuInfo) {
        app_.platform.downloads.fetch(app_.service.legacyGamePage(game.gameId),
                                      cacheFileOf(game.gameId));
    }
    // A state that the user has picked in the meantime stands.
    if (!app_.stored.hasSavedSettings()) app_.stored.saveSettings(*refreshed);
}

}  // namespace drawpulse
