#pragma once

#include <ctime>

#include <nlohmann/json.hpp>

#include "tools/sample_service/catalogue.h"

namespace drawpulse::sample_service {

/// The buttons that open the three number tools.
inline constexpr const char* kAnalysisButton = "Number Analysis-numbersAnalysis";
inline constexpr const char* kPredictionsButton = "Predictions-predictions";
inline constexpr const char* kRandomPicksButton = "Random Picks-randomGenerator";

/// The hot, cold, due and trending numbers of the game's recent draws.
nlohmann::json analysisStories(const Game& game, std::time_t now);

/// A key number and a few lines for the next draw; they stay the same until it is held.
nlohmann::json predictionStories(const Game& game, std::time_t now);

/// Lines that change every second.
nlohmann::json randomPickStories(const Game& game, std::time_t now);

}  // namespace drawpulse::sample_service
