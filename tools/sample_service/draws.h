#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/sample_service/calendar.h"
#include "tools/sample_service/catalogue.h"
#include "tools/sample_service/dice.h"

namespace drawpulse::sample_service {

/// The numbers of a draw or of a ticket.
struct Numbers {
    std::vector<int> main;
    std::optional<int> bonus;
};

/// One draw of a game. The same game and day always give the same draw.
struct Draw {
    Day day;
    Numbers numbers;
    std::optional<int> multiplier;
    bool topPrizeWon;
};

bool isDrawDay(const Game& game, Day day);

/// The first draw still to come: draws are held at night, so today's counts.
Day nextDrawDay(const Game& game, Day today);

/// The last `count` draws before `today`, newest first.
std::vector<Draw> recentDraws(const Game& game, Day today, int count);

Draw drawOn(const Game& game, Day day);

/// The top prize of the draw on `day`, in dollars, with all that has rolled over into it.
std::int64_t topPrizeOn(const Game& game, Day day);

/// Numbers that the game's rules allow.
Numbers pickNumbers(const Game& game, Dice& dice);

/// The numbers as they are printed ("7", or a card such as "10H"), with `separator` between them.
std::string joinNumbers(const Game& game, const std::vector<int>& numbers, const char* separator);

}  // namespace drawpulse::sample_service
