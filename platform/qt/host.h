#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace drawpulse {

struct HostOptions {
    /// In content units.
    Size size = Screen{}.size;
    /// Device pixels per content unit; without one, the screen's own ratio.
    std::optional<double> scale;
    Device device;
    /// Holds all the app's folders; without one, they lie in the user's standard places.
    std::optional<std::filesystem::path> dataDir;
    /// The results service's address. Of this machine, the app and its pages reach it alone.
    std::string service;
    std::string title = "Drawpulse";
    bool resizable = false;
};

/// The platform in a window on the desktop. It must outlive whatever uses the platform.
class Host {
public:
    /// Throws `std::runtime_error`, with a message of one line, when a folder cannot be made.
    /// Without a display it says so and ends the process with status 1: Qt leaves no way back.
    explicit Host(const HostOptions& options);
    ~Host();

    Platform& platform();
    /// Raises the start event and runs until the window is closed or SIGINT or SIGTERM arrives.
    /// Returns the exit status.
    int run();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace drawpulse
