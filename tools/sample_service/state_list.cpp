/*
 * Lists every state with its games, each with its last result and its next draw. Both are worked
 * out from `today`, so the list needs no stored results.
 */
#include "tools/sample_service/state_list.h"

#include <utility>

#include "tools/sample_service/draws.h"

namespace drawpulse::sample_service {
namespace {

nlohmann::json gameEntry(const Game& game, Day today) {
    constexpr const char* kDateFormat = "%m/%d/%Y";
    // The last draw is before today, while the next may be today, so the two are never the same
    // draw.
    const Draw last = recentDraws(game, today, 1).front();
    const Day next = nextDrawDay(game, today);
    std::string numbers = joinNumbers(game, last.numbers.main, "-");
    // Gives text such as "3-17-22-40-61, Bonus: 9".
    if (last.numbers.bonus) numbers += ", Bonus: " + std::to_string(*last.numbers.bonus);

    nlohmann::json entry{{"@attributes", {{"game_id", game.id}, {"game_name", game.name}}},
                         {"lastdraw_date", formatDay(last.day, kDateFormat)},
                         {"lastdraw_numbers", numbers},
                         {"nextdraw_date", formatDay(next, kDateFormat)}};
    // The keys of the multiplier and the jackpot are left out, not set to null, for games without
    // them.
    if (last.multiplier) {
        entry["extraName"] = "Boost";
        entry["extraNumbers"] = std::to_string(*last.multiplier) + "x";
    }
    // The amount is for the next draw, so it already includes the rollover if the last one was
    // lost.
    if (game.hasJackpot()) entry["jackpot"] = topPrizeOn(game, next);
    return entry;
}

}  // namespace

nlohmann::json stateList(Day today) {
    auto list = nlohmann::json::array();
    for (const State& state : states()) {
        auto games = nlohmann::json::array();
        for (const Game& game : state.games) games.push_back(gameEntry(game, today));
        list.push_back(
            {{"@attributes", {{"stateprov_name", state.name}, {"stateprov_id", state.id}}},
             {"game", std::move(games)}});
    }
    return list;
}

}  // namespace drawpulse::sample_service
