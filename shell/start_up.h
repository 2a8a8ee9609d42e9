#pragma once

#include <functional>
#include <optional>

#include "shell/advertising.h"
#include "shell/app.h"
#include "shell/state_refresh.h"

namespace drawpulse {

/// The start module: making it launches the app, whose scenes must have been added. The first
/// page opens once the state list has arrived.
class StartUp {
public:
    /// With `onFirstPage` the chooser is skipped; it runs once the home page has been asked for.
    explicit StartUp(App& app, std::function<void()> onFirstPage = {});

private:
    void setUpDisplay();
    void deleteFilesDirectory();
    void showScreen2();
    void openFirstPage();
    void offerRetry();

    App& app_;
    std::function<void()> onFirstPage_;
    /// As at launch: the refresh stores a default state before the user has chosen one.
    bool hadSettings_;
    StateRefresh refresh_;
    std::optional<Advertising> advertising_;
    LifetimeOwner life_;
};

/// Adds the state chooser and the "Please Wait." page.
void addShellScenes(App& app);

}  // namespace drawpulse
