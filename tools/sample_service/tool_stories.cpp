/*
 * Builds the rows of three number tools, each a JSON array with a heading first. The analysis
 * scores every number of the game against past draws and shows the best for each of four scores.
 * The other two tools seed a Dice with a text and draw their lines from it, so the seed decides
 * how long a result lasts. Every row is its own Story that carries the game's id.
 */
#include "tools/sample_service/tool_stories.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

#include "tools/sample_service/story.h"

namespace drawpulse::sample_service {
namespace {

constexpr int kDrawsAnalysed = 100;
constexpr int kDrawsInTrend = 10;
constexpr int kPredictedLines = 3;
constexpr int kRandomLines = 5;
constexpr int kTitleSize = 30;
constexpr int kSectionSize = 24;

Story toolStory(const Game& game) {
    return Story(nlohmann::json{{"gameID", game.id}});
}

/// A tool's first row, which leads to the other two tools.
nlohmann::json heading(const Game& game, const std::string& title, const std::string& subtitle,
                       const char* leftButton, const char* rightButton) {
    return toolStory(game)
        .notice()
        .headline(title, kTitleSize)
        .subtitle(subtitle)
        .buttons(leftButton, rightButton)
        .finish();
}

nlohmann::json section(const Game& game, const char* icon, const char* title,
                       const Numbers& numbers, const std::string& caption) {
    return toolStory(game)
        .iconHeadline(icon, title, kSectionSize)
        .numbers(game, numbers)
        .caption(caption)
        .finish();
}

void addLines(nlohmann::json& stories, const Game& game, const std::string& title, int count,
              Dice& dice) {
    // All lines share one Dice, passed by reference, so each pick carries on from the one before.
    // A new Dice with the same seed in every round would repeat the line.
    for (int line = 1; line <= count; ++line) {
        stories.push_back(toolStory(game)
                              .headline(title + " " + std::to_string(line), kSectionSize)
                              .numbers(game, pickNumbers(game, dice))
                              .finish());
    }
}

bool holds(const Draw& draw, int number) {
    // Looks at the main numbers only; a bonus number does not count as drawn.
    return std::ranges::count(draw.numbers.main, number) > 0;
}

long timesDrawn(std::span<const Draw> draws, int number) {
    return std::ranges::count_if(draws, [&](const Draw& draw) { return holds(draw, number); });
}

long drawsSinceSeen(std::span<const Draw> draws, int number) {
    // The position of the first draw that holds the number, so the draws must run from newest to
    // oldest. A number that is in none of them scores the full count, 100 for 100 draws, and ranks
    // as most overdue.
    return std::ranges::find_if(draws, [&](const Draw& draw) { return holds(draw, number); }) -
           draws.begin();
}

/// As many numbers as a draw has, those with the highest score first.
Numbers best(const Game& game, const std::function<long(int)>& score) {
    std::vector<int> numbers(game.highest - game.lowest + 1);
    std::iota(numbers.begin(), numbers.end(), game.lowest);
    // The stable sort leaves equal scores in ascending order, so the lower number wins a tie. The
    // result stays in order of score, not of size.
    std::ranges::stable_sort(numbers, std::greater{}, score);
    // Needs a range at least as large as the picks; otherwise the list would be filled up with
    // zeros.
    numbers.resize(game.picks);
    return {.main = numbers};
}

}  // namespace

nlohmann::json analysisStories(const Game& game, std::time_t now) {
    const std::vector<Draw> draws = recentDraws(game, dayAt(now), kDrawsAnalysed);
    // Takes the front of the list, and needs at least ten draws there.
    const auto newest = std::span{draws}.first(kDrawsInTrend);
    const Numbers hot = best(game, [&](int number) { return timesDrawn(draws, number); });
    // The minus sign turns the ranking round: 3 draws score -3 and come before 9 draws with -9.
    const Numbers cold = best(game, [&](int number) { return -timesDrawn(draws, number); });
    const Numbers due = best(game, [&](int number) { return drawsSinceSeen(draws, number); });
    const Numbers trending = best(game, [&](int number) { return timesDrawn(newest, number); });
    return nlohmann::json::array({
        heading(game, "Hot and Cold", "From the last " + std::to_string(kDrawsAnalysed) + " draws",
                kPredictionsButton, kRandomPicksButton),
        section(game, "hot", "Hot", hot, "Drawn most often"),
        section(game, "cold", "Cold", cold, "Drawn least often"),
        section(game, "due", "Due", due, "Not seen for the longest"),
        section(game, "trending", "Trending", trending,
                "Most drawn in the last " + std::to_string(kDrawsInTrend) + " draws"),
    });
}

nlohmann::json predictionStories(const Game& game, std::time_t now) {
    const Day next = nextDrawDay(game, dayAt(now));
    // The seed holds the day of the next draw, not the current time, so repeated requests agree
    // until that day changes.
    Dice dice{"prediction " + game.id + isoDate(next)};
    // Rolled before the lines from the same Dice; moving this roll would change the lines as well.
    const Numbers key{.main = {dice.roll(game.lowest, game.highest)}};
    auto stories = nlohmann::json::array({
        heading(game, "Our Forecast", "For " + spokenDate(next), kAnalysisButton,
                kRandomPicksButton),
        section(game, "key", "Key Pick", key, "Just for fun: no draw can be foreseen"),
    });
    addLines(stories, game, "Line", kPredictedLines, dice);
    return stories;
}

nlohmann::json randomPickStories(const Game& game, std::time_t now) {
    // The time is part of the seed, so requests within the same second get the same picks.
    Dice dice{"random " + game.id + std::to_string(now)};
    auto stories = nlohmann::json::array({
        heading(game, "Luck of the Draw", "Pull down for new picks", kAnalysisButton,
                kPredictionsButton),
    });
    addLines(stories, game, "Pick", kRandomLines, dice);
    return stories;
}

}  // namespace drawpulse::sample_service
