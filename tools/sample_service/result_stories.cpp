/*
 * Writes the stories that show results: one for each game of a state, or one for each recent draw
 * of a game. Both builders take their draws from draws.cpp, fill a `Story` for each and collect
 * what `finish` returns in an array. An empty array marks the first story, which alone gets the
 * notice and, on the game page, the number tools.
 */
#include "tools/sample_service/result_stories.h"

#include <locale>
#include <sstream>

#include "tools/sample_service/story.h"
#include "tools/sample_service/tool_stories.h"

namespace drawpulse::sample_service {
namespace {

constexpr int kDrawsShown = 20;
constexpr int kGameNameSize = 30;
constexpr int kDateSize = 24;
constexpr int kPrizeSize = 24;

/// "$500", "$50,000" or "$1.15 Million".
std::string money(std::int64_t dollars) {
    constexpr double kMillion = 1e6;
    constexpr std::size_t kGroup = 3;
    if (dollars >= kMillion) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        // The stream prints up to six significant digits and drops trailing zeros, so 20,000,000
        // becomes "$20 Million".
        text << '$' << dollars / kMillion << " Million";
        return text.str();
    }
    std::string digits = std::to_string(dollars);
    // One comma is enough, since an amount below a million has at most six digits: "50000" gets it
    // at position 2.
    if (digits.size() > kGroup) digits.insert(digits.size() - kGroup, ",");
    return "$" + digits;
}

std::string prizeText(const Game& game, Day day) {
    return (game.hasJackpot() ? "Jackpot " : "Top prize ") + money(topPrizeOn(game, day));
}

void addNextDraw(Story& story, const Game& game, Day today) {
    const Day next = nextDrawDay(game, today);
    // A game is drawn at least once a week and today counts, so the next draw is at most six days
    // off and the weekday's name identifies it.
    const std::string when = next == today
                                 ? "{b}{color/r:0/g:0.55/b:0.3}Tonight{/color}{/b}"
                                 : "{b}{color/first}" + formatDay(next, "%A") + "{/color}{/b}";
    story.iconHeadline("jackpot", prizeText(game, next), kPrizeSize).markup("Next draw " + when);
}

void addDraw(Story& story, const Game& game, const Draw& draw) {
    // The prize is the one played for on that day, before any later rollover or win.
    std::string caption = prizeText(game, draw.day);
    if (draw.multiplier) caption += " · Boost " + std::to_string(*draw.multiplier) + "x";
    story.headline(spokenDate(draw.day), kDateSize).numbers(game, draw.numbers).caption(caption);
}

}  // namespace

nlohmann::json homeStories(const State& state, Day today) {
    auto stories = nlohmann::json::array();
    for (const Game& game : state.games) {
        // Asking for one draw gives exactly one, so `front` has an element to return.
        const Draw last = recentDraws(game, today, 1).front();
        Story story(nlohmann::json{{"gameID", game.id}, {"gameName", game.name}});
        if (stories.empty()) story.notice();
        story.headline(game.name, kGameNameSize)
            .subtitle(spokenDate(last.day))
            .numbers(game, last.numbers);
        addNextDraw(story, game, today);
        stories.push_back(story.finish());
    }
    return stories;
}

nlohmann::json gameStories(const Game& game, std::time_t now) {
    auto stories = nlohmann::json::array();
    for (const Draw& draw : recentDraws(game, dayAt(now), kDrawsShown)) {
        // The same date form that `parseIsoDate` accepts when the payouts of a draw are asked for.
        Story story(nlohmann::json{{"date", isoDate(draw.day)}});
        // Draws come newest first, so this is the latest one.
        if (stories.empty()) {
            addDraw(story.notice(), game, draw);
            story.rule()
                .markup("Tap a draw to see its {b}payouts{/b}")
                .buttons(kAnalysisButton, kPredictionsButton)
                .button(kRandomPicksButton);
        } else {
            addDraw(story, game, draw);
        }
        stories.push_back(story.finish());
    }
    return stories;
}

}  // namespace drawpulse::sample_service
