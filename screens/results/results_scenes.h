#pragma once

#include "shell/app.h"

namespace drawpulse {

/// Adds the home page and its earlier forms, the game page, the payouts overlay and the number
/// tools.
void addResultsScenes(App& app);

}  // namespace drawpulse
