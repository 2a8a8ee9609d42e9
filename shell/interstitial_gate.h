#pragma once

#include <string>

#include "shell/app.h"

// The pacing of the full-screen ads, which come between a page and the one that it leads to.

namespace drawpulse {

/// One way of leading to a page, by way of an interstitial when one is due.
using Gate = void (*)(App& app, const std::string& nextScene, const SceneOptions& options);

/// Counts the page change. A due interstitial comes after the "Please Wait." page.
void showInterstitial(App& app, const std::string& nextScene, const SceneOptions& options);

/// Counts nothing. A due interstitial comes at once, over the current page.
void showInterstitialNow(App& app, const std::string& nextScene, const SceneOptions& options);

/// Stores the target, to which an interstitial's close leads, and passes the gate to it.
void passGate(App& app, const std::string& nextScene, const SceneOptions& options,
              Gate gate = showInterstitial);

}  // namespace drawpulse
