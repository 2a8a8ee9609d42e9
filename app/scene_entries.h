#pragma once

#include <string>
#include <vector>

#include "shell/app.h"

// The way into any one scene, also those that no page leads to.

namespace drawpulse {

std::vector<std::string> sceneNames();

/// Enters the page, or shows the overlay over the current page, with sample params that suit it.
/// An unknown name changes nothing.
void enterScene(App& app, const std::string& name);

}  // namespace drawpulse
