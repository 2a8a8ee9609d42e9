#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drawpulse::sample_service {

/// How a game is played.
enum class Kind {
    MultiState,  ///< Different numbers, a bonus ball and a multiplier.
    Lotto,       ///< Different numbers.
    Digits,      ///< Digits in the order drawn, which may repeat.
    Cards,       ///< Playing cards from one deck, numbered from 0.
};

/// An invented draw game.
struct Game {
    std::string id;
    std::string name;
    Kind kind;
    int picks;  ///< How many numbers a draw has, from `lowest` to `highest`.
    int lowest = 1;
    int highest;
    int highestBonus = 0;
    std::vector<std::chrono::weekday> drawDays;  ///< Empty for a daily game.
    std::int64_t topPrize;                       ///< In dollars; where a jackpot starts.
    std::int64_t rollover = 0;                   ///< What a jackpot grows by when nobody wins it.

    bool hasJackpot() const { return rollover > 0; }
};

/// A place that runs a lottery, with its games in display order.
struct State {
    std::string id;
    std::string name;
    std::vector<Game> games;
};

/// Every state that runs a lottery, and the District of Columbia, by name.
const std::vector<State>& states();

/// The state or game with this id, or null.
const State* findState(std::string_view id);
const Game* findGame(std::string_view id);

}  // namespace drawpulse::sample_service
