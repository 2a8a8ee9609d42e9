#pragma once

#include <functional>
#include <initializer_list>
#include <random>

#include "platform/platform.h"
#include "shell/config.h"
#include "shell/console.h"
#include "shell/my_app.h"
#include "shell/results_service.h"
#include "shell/stored_files.h"

namespace drawpulse {

/// Everything that a page is handed. It lives as long as the app runs.
class App {
public:
    App(Platform& platform, Config config);
    /// Takes the app's pages with it.
    ~App();

    Lifetime lifetime() const { return life_.lifetime(); }

    /// Removes the hidden pages first, so that the page is built afresh.
    void goToFresh(const std::string& page, const SceneOptions& options = {});
    void removePages(std::initializer_list<const char*> pages);

    /// The text of a file in the caches folder. When there is none, the console is told why.
    std::optional<std::string> readCached(const std::string& name) const;

    /// Tells whether a TCP connection to the probe's site opens.
    void testNetworkConnection(Lifetime owner, std::function<void(bool reachable)> done) const;

    Platform& platform;
    const Config config;
    const Console console;
    const ResultsService service;
    MyApp myApp;
    GlobalData globalData;
    StoredFiles stored;
    std::mt19937 random;
    /// Starts the ads again once the tracking prompt is answered. Set on iOS only, with ads on.
    std::function<void()> attListener;

private:
    LifetimeOwner life_;
};

}  // namespace drawpulse
