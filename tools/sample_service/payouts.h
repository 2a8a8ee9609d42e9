#pragma once

#include <nlohmann/json.hpp>

#include "tools/sample_service/calendar.h"
#include "tools/sample_service/catalogue.h"

namespace drawpulse::sample_service {

/// The payouts document: the prize tiers of the game's draw on `day`.
nlohmann::json payouts(const Game& game, Day day);

/// The jackpot document of that draw; its amount is empty for a game without a jackpot.
nlohmann::json jackpot(const Game& game, Day day);

}  // namespace drawpulse::sample_service
