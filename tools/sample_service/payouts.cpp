/*
 * Builds the prize documents of a draw. The kind of game decides the form of the table: digit
 * games list odds, card games list prizes alone, and the others list winners too. The winner
 * counts come from dice seeded with the game and the date, so they stay the same from one request
 * to the next. The top prize and whether it was won come from draws.cpp, which keeps this table in
 * step with the results.
 */
#include "tools/sample_service/payouts.h"

#include <span>

#include "tools/sample_service/draws.h"

namespace drawpulse::sample_service {
namespace {

/// A prize below the top one.
struct Tier {
    const char* match;
    int prize;
    int usualWinners;
};

constexpr Tier kMultiStateTiers[] = {
    {"5", 1'000'000, 1},       {"4 + Bonus", 25'000, 14}, {"4", 250, 320},
    {"3 + Bonus", 100, 850},   {"3", 10, 21'000},         {"2 + Bonus", 8, 17'000},
    {"1 + Bonus", 5, 130'000}, {"Bonus", 3, 310'000},
};
constexpr Tier kSixNumberTiers[] = {
    {"5 of 6", 1'500, 12}, {"4 of 6", 40, 600}, {"3 of 6", 3, 10'000}};
constexpr Tier kFiveNumberTiers[] = {
    {"4 of 5", 300, 40}, {"3 of 5", 12, 1'300}, {"2 of 5", 1, 14'000}};

// A heading among the prize rows. The JSON library reads a list of pairs that start with a string
// as an object.
nlohmann::json categoryRow(const std::string& title) {
    return {{"match", title}, {"category", true}};
}

// A plain number for a fixed prize, but text for a jackpot, where the cash value is half:
// "Jackpot:46000000/Cash:23000000".
nlohmann::json topPrize(const Game& game, Day day) {
    const std::int64_t dollars = topPrizeOn(game, day);
    if (!game.hasJackpot()) return dollars;
    return "Jackpot:" + std::to_string(dollars) + "/Cash:" + std::to_string(dollars / 2);
}

nlohmann::json withWinners(const Game& game, Day day, const char* topMatch,
                           std::span<const Tier> tiers) {
    constexpr int kTicketsPerBoost = 4;
    const Draw draw = drawOn(game, day);
    Dice dice{"payouts " + game.id + isoDate(day)};
    auto rows = nlohmann::json::array();
    const auto addRow = [&](const char* match, const nlohmann::json& prize, int winners) {
        rows.push_back({{"match", match}, {"prize", prize}, {"num_winners", winners}});
    };
    // From half the usual count to one and a half times it, in whole numbers: 14 gives 7 to 21,
    // and 1 gives 0 or 1.
    const auto around = [&](int usual) { return dice.roll(usual / 2, usual + usual / 2); };

    addRow(topMatch, topPrize(game, day), draw.topPrizeWon ? 1 : 0);
    // The rolls follow the order of the rows, so adding or moving a tier changes the counts of the
    // rows after it.
    for (const Tier& tier : tiers) addRow(tier.match, tier.prize, around(tier.usualWinners));
    if (draw.multiplier) {
        rows.push_back(categoryRow("With Boost " + std::to_string(*draw.multiplier) + "x"));
        for (const Tier& tier : tiers) {
            // With a multiplier of 3, the 25,000 tier pays 75,000, and its usual 14 winners become
            // 14 / 4 = 3, rolled as 1 to 4. The top prize has no boosted row.
            addRow(tier.match, tier.prize * *draw.multiplier,
                   around(tier.usualWinners / kTicketsPerBoost));
        }
    }
    return rows;
}

nlohmann::json withOdds(const Game& game) {
    const bool three = game.picks == 3;
    const auto row = [](const char* match, std::int64_t prize, const char* odds) {
        return nlohmann::json{{"match", match}, {"prize", prize}, {"odds", odds}};
    };
    // Three digits can fall in 1,000 ways and four in 10,000. Three different digits have 6
    // orders, hence 1 in 167, and four have 24, hence 1 in 417.
    return nlohmann::json::array({
        row("Exact order", game.topPrize, three ? "1 in 1,000" : "1 in 10,000"),
        three ? row("Any order", 80, "1 in 167") : row("Any order", 200, "1 in 417"),
        categoryRow("Pairs"),
        row("Front pair", 50, "1 in 100"),
        row("Back pair", 50, "1 in 100"),
    });
}

nlohmann::json prizesAlone(const Game& game) {
    return nlohmann::json::array({
        {{"match", "5 cards"}, {"prize", game.topPrize}},
        {{"match", "4 cards"}, {"prize", 500}},
        {{"match", "3 cards"}, {"prize", 20}},
        {{"match", "2 cards"}, {"prize", "Free ticket"}},
    });
}

}  // namespace

nlohmann::json payouts(const Game& game, Day day) {
    if (game.kind == Kind::Digits) return withOdds(game);
    if (game.kind == Kind::Cards) return prizesAlone(game);
    if (game.kind == Kind::MultiState) return withWinners(game, day, "5 + Bonus", kMultiStateTiers);
    // What remains is a lotto, and any count of numbers other than six takes the five-number
    // table.
    return game.picks == 6 ? withWinners(game, day, "6 of 6", kSixNumberTiers)
                           : withWinners(game, day, "5 of 5", kFiveNumberTiers);
}

nlohmann::json jackpot(const Game& game, Day day) {
    return {{"gameID", game.id},
            {"date", isoDate(day)},
            {"jackpot", game.hasJackpot() ? std::to_string(topPrizeOn(game, day)) : ""}};
}

}  // namespace drawpulse::sample_service
