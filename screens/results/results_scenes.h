#pragma once

#include "shell/app.h"

namespace drawpulse {

/// Adds the home page, the game page, the payouts overlay and the number tools.
void addResultsScenes(App& app);

}  // namespace drawpulse
