#pragma once

#include "shell/app.h"

namespace drawpulse {

/// Gives the keys, a resume and a resize their meaning, for as long as the app runs.
void listenToAppEvents(App& app);

}  // namespace drawpulse
