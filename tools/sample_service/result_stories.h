#pragma once

#include <nlohmann/json.hpp>

#include "tools/sample_service/calendar.h"
#include "tools/sample_service/catalogue.h"

namespace drawpulse::sample_service {

/// The home page's story document: the last draw of each of the state's games.
nlohmann::json homeStories(const State& state, Day today);

/// The game page's story document: the recent draws, with the number tools under the newest.
nlohmann::json gameStories(const Game& game, std::time_t now);

}  // namespace drawpulse::sample_service
