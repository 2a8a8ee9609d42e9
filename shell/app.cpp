/*
 * Sets up the services that pages share and offers them a few common tasks, such as opening a page
 * afresh or probing the network.
 */
#include "shell/app.h"

#include "platform/url.h"

namespace drawpulse {

// Members are set up in the order in which the class declares them, so console and myApp must stay
// declared before `stored`, which uses both. The parameter `config` has been moved from by then,
// hence `this->config`.
App::App(Platform& platform, Config config)
    : platform(platform),
      config(std::move(config)),
      console(platform.system, this->config.debugMode),
      service(this->config.serviceUrl),
      myApp(this->config, platform.device),
      globalData{.apiLevel = platform.device.apiLevel},
      stored(platform.files, myApp.colors,
             [this](std::string_view line) { console.reallyPrint(line); }),
      random(static_cast<std::mt19937::result_type>(platform.clock.wallTime())) {}

App::~App() {
    // Pages hold references to the app, so they must go while its members still exist.
    platform.scenes.clear();
}

void App::goToFresh(const std::string& page, const SceneOptions& options) {
    platform.scenes.removeHidden();
    platform.scenes.goTo(page, options);
}

void App::removePages(std::initializer_list<const char*> pages) {
    for (const char* page : pages) platform.scenes.remove(page);
}

std::optional<std::string> App::readCached(const std::string& name) const {
    std::string reason;
    auto text = platform.files.read(name, Folder::Caches, &reason);
    if (!text) console.print("File error: " + reason);
    return text;
}

void App::testNetworkConnection(Lifetime owner, std::function<void(bool)> done) const {
    const Url site = parseUrl(config.probeSite.value_or(config.serviceUrl)).value_or(Url{});
    // A port in the address wins; otherwise https means 443 and any other scheme 80.
    const int port = site.port.value_or(site.scheme == "https" ? 443 : 80);
    platform.downloads.probe(site.host, port, std::move(owner), std::move(done));
}

}  // namespace drawpulse
