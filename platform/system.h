#pragma once

#include <string>
#include <string_view>

namespace drawpulse {

enum class StatusBar { Translucent, Hidden };

/// Whether Android's own bars stay out of sight.
enum class SystemUiVisibility { Default, Immersive };

/// The small services of the operating system.
class System {
public:
    virtual ~System() = default;

    /// Writes one line to the console.
    virtual void print(std::string_view line) = 0;
    /// Hands an address to the system browser.
    virtual void openUrl(const std::string& address) = 0;
    /// Saves a picture of the whole screen into the photo library.
    virtual void captureScreen() = 0;

    virtual void setStatusBar(StatusBar style) = 0;
    virtual SystemUiVisibility systemUiVisibility() const = 0;
    virtual void setSystemUiVisibility(SystemUiVisibility visibility) = 0;
};

}  // namespace drawpulse
