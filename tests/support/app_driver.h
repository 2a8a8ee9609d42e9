#pragma once

#include <optional>
#include <string>

#include "app/drawpulse.h"
#include "tests/support/phone.h"

namespace drawpulse {

/// A phone with the app on it, and the ways that many tests take through the app.
class AppDriver : public Phone {
public:
    static constexpr const char* kService = "https://results.example";

    using Phone::Phone;

    /// What the next launch is built with.
    Config config{.serviceUrl = kService};

    /// Starts the app, or ends it and starts it again. Its downloads wait.
    void launch(const std::optional<std::string>& scene = {});
    /// Launches, answers every download and waits for the first page.
    void start();
    /// Starts with a stored state, and so on the home page. No interstitial ever loads.
    void startAtHome();
    /// Starts as `--scene` does. No interstitial ever loads.
    void startAt(const std::string& scene);
    /// Answers every download and waits until nothing moves.
    void finishAll();

    App& app() { return drawpulse_->app(); }
    std::string page() { return platform().scenes.currentPage(); }
    std::string overlay() { return platform().scenes.currentOverlay(); }

    void openMenu();
    /// Opens the side menu, taps the entry and waits for its slide.
    void chooseFromMenu(std::string_view entry);

    /// Empty when there is no such file.
    std::string file(const std::string& name, Folder folder = Folder::Documents);
    void putFile(const std::string& name, std::string_view text, Folder folder = Folder::Documents);

private:
    std::optional<Drawpulse> drawpulse_;
};

}  // namespace drawpulse
