#pragma once

#include <optional>

namespace drawpulse {

enum class Os { Android, Ios, WindowsPhone };

/// What the app runs on.
struct Device {
    Os os = Os::Android;
    bool isSimulator = false;
    /// On Android only.
    std::optional<int> apiLevel;
};

}  // namespace drawpulse
