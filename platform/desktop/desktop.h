#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/placeholder_ads.h"
#include "platform/desktop/tracking_prompt.h"
#include "platform/platform.h"

namespace drawpulse {

/// The whole platform away from a phone: the core, and stand-ins for what only a phone has. The
/// window and the tests are both hosts of one.
class Desktop {
public:
    struct Options {
        Screen screen;
        Device device;
        FolderPaths folders;
        /// Gives the seconds since the epoch.
        std::function<std::time_t()> wallTime;
        std::function<void(std::string_view line)> print;
        std::function<void(const std::string& address)> openUrl;
    };

    /// Throws `std::filesystem::filesystem_error` when a folder cannot be made.
    Desktop(Options options, Graphics& graphics, Network& network, NativeViews& views);

    Platform& platform() { return platform_; }

private:
    Clock clock_;
    Stage stage_;
    AppEvents events_;
    Files files_;
    Downloads downloads_;
    DesktopSystem system_;
    DesktopDialogs dialogs_;
    PlaceholderAds ads_;
    TrackingPrompt tracking_;
    /// After the services, so that a page may still use them while it is destroyed.
    Scenes scenes_;
    Platform platform_;
};

}  // namespace drawpulse
