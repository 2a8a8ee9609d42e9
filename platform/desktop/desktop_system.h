/*
 * Serves the app's system calls on a desktop, partly by drawing on the stage and partly by handing
 * them on. Console lines and addresses go straight to the two functions given at construction,
 * which must not be empty, since calling an empty std::function throws. The UI visibility is
 * merely remembered and given back; setting it draws nothing.
 */
#pragma once

#include <functional>

#include "platform/app_events.h"
#include "platform/display/stage.h"
#include "platform/files.h"
#include "platform/system.h"

namespace drawpulse {

/// A drawn status bar and a photo library that is a folder; the host has console and browser.
class DesktopSystem : public System {
public:
    DesktopSystem(Stage& stage, AppEvents& events, Files& files,
                  std::function<void(std::string_view)> print,
                  std::function<void(const std::string&)> openUrl);

    void print(std::string_view line) override { print_(line); }
    void openUrl(const std::string& address) override { openUrl_(address); }
    void captureScreen() override;

    void setStatusBar(StatusBar style) override;
    SystemUiVisibility systemUiVisibility() const override { return visibility_; }
    void setSystemUiVisibility(SystemUiVisibility visibility) override { visibility_ = visibility; }

private:
    void drawStatusBar();

    Stage& stage_;
    Files& files_;
    std::function<void(std::string_view)> print_;
    std::function<void(const std::string&)> openUrl_;
    SystemUiVisibility visibility_ = SystemUiVisibility::Default;
    // The resize handler is registered under this lifetime. As the last member it is destroyed
    // before the others.
    LifetimeOwner life_;
};

}  // namespace drawpulse
