#pragma once

#include "shell/app.h"

namespace drawpulse {

/// Adds the sample screens, which only open one another.
void addSampleScenes(App& app);

}  // namespace drawpulse
