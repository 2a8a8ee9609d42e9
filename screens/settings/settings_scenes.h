#pragma once

#include "shell/app.h"

namespace drawpulse {

/// Adds the settings page, the privacy page and the consent overlay, and their earlier forms.
void addSettingsScenes(App& app);

}  // namespace drawpulse
