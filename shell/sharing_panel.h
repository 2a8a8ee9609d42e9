#pragma once

#include "shell/app.h"
#include "shell/panel.h"

namespace drawpulse {

/// A panel below the screen that lists the ways to share. Its "Cancel" row hides it again.
Panel& newSharingPanel(App& app);

}  // namespace drawpulse
