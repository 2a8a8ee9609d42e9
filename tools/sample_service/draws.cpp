/*
 * Works out draws from the game and the day instead of storing them. Each draw seeds its own dice
 * with a text made of a purpose, the game's id and the date, so it can be worked out again in any
 * order. Whether the top prize was won has a separate seed, which lets `topPrizeOn` walk back
 * through earlier draws without picking their numbers.
 */
#include "tools/sample_service/draws.h"

#include <algorithm>
#include <array>

namespace drawpulse::sample_service {
namespace {

constexpr std::chrono::days kOneDay{1};

Day previousDrawDay(const Game& game, Day day) {
    // Steps back before the first test, so the result is never `day` itself.
    day -= kOneDay;
    while (!isDrawDay(game, day)) day -= kOneDay;
    return day;
}

bool isTopPrizeWon(const Game& game, Day day) {
    constexpr int kDrawsPerWin = 12;
    return Dice{"winner " + game.id + isoDate(day)}.roll(1, kDrawsPerWin) == 1;
}

std::string cardName(int card) {
    constexpr std::array kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    constexpr std::array kSuits{'C', 'D', 'H', 'S'};
    // Four cards in a row share a rank: 34 / 4 is 8, the rank "10", and 34 % 4 is 2, the suit H,
    // giving "10H".
    return std::string{kRanks.at(card / kSuits.size())} + kSuits.at(card % kSuits.size());
}

}  // namespace

bool isDrawDay(const Game& game, Day day) {
    return game.drawDays.empty() ||
           std::ranges::count(game.drawDays, std::chrono::weekday{day}) > 0;
}

Day nextDrawDay(const Game& game, Day today) {
    Day day = today;
    while (!isDrawDay(game, day)) day += kOneDay;
    return day;
}

std::vector<Draw> recentDraws(const Game& game, Day today, int count) {
    std::vector<Draw> draws;
    for (Day day = today; std::ssize(draws) < count;) {
        day = previousDrawDay(game, day);
        draws.push_back(drawOn(game, day));
    }
    return draws;
}

Draw drawOn(const Game& game, Day day) {
    Dice dice{"draw " + game.id + isoDate(day)};
    // The order of the rolls is part of the result: rolling the multiplier before the numbers
    // would change the draws.
    Draw draw{
        .day = day, .numbers = pickNumbers(game, dice), .topPrizeWon = isTopPrizeWon(game, day)};
    if (game.kind == Kind::MultiState) draw.multiplier = dice.roll(2, 5);
    return draw;
}

std::int64_t topPrizeOn(const Game& game, Day day) {
    std::int64_t prize = game.topPrize;
    if (!game.hasJackpot()) return prize;
    // Adds one rollover for each draw lost since the last win. Comet Ball starts at 20 million, so
    // two lost draws after a win make 46 million. The result of the draw on `day` itself plays no
    // part.
    for (Day earlier = previousDrawDay(game, day); !isTopPrizeWon(game, earlier);
         earlier = previousDrawDay(game, earlier)) {
        prize += game.rollover;
    }
    return prize;
}

Numbers pickNumbers(const Game& game, Dice& dice) {
    const bool digits = game.kind == Kind::Digits;
    Numbers numbers;
    while (std::ssize(numbers.main) < game.picks) {
        const int number = dice.roll(game.lowest, game.highest);
        // A repeat is rolled again except in digit games, so the range must hold at least `picks`
        // different numbers or the loop would not end.
        if (digits || std::ranges::count(numbers.main, number) == 0) numbers.main.push_back(number);
    }
    // Digits stay in the order drawn, since that order matters for the prize.
    if (!digits) std::ranges::sort(numbers.main);
    if (game.highestBonus > 0) numbers.bonus = dice.roll(1, game.highestBonus);
    return numbers;
}

std::string joinNumbers(const Game& game, const std::vector<int>& numbers, const char* separator) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += separator;
        text += game.kind == Kind::Cards ? cardName(number) : std::to_string(number);
    }
    return text;
}

}  // namespace drawpulse::sample_service
