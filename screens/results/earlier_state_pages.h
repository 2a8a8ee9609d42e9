#pragma once

#include "shell/app.h"

namespace drawpulse {

namespace scene {
constexpr const char* kStatePageNowCopy = "statePageNow copy";
constexpr const char* kStatePageOld = "statePageOld";
}  // namespace scene

/// Adds the two earlier forms of the home page, to which no page leads.
void addEarlierStatePages(App& app);

}  // namespace drawpulse
