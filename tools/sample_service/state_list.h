#pragma once

#include <nlohmann/json.hpp>

#include "tools/sample_service/calendar.h"

namespace drawpulse::sample_service {

/// The state list document: every state with its games, each game with its last draw.
nlohmann::json stateList(Day today);

}  // namespace drawpulse::sample_service
