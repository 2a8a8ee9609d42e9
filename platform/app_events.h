#pragma once

#include <string>

#include "platform/listeners.h"

namespace drawpulse {

constexpr const char* kBackKey = "back";

struct KeyEvent {
    enum class Phase { Down, Up };

    /// `kBackKey`, or the key's character in lower case.
    std::string name;
    Phase phase = Phase::Down;
};

enum class SystemEvent { Start, Resume };

/// What happens to the app as a whole. The host raises these events; anyone may listen.
struct AppEvents {
    /// Offered newest listener first. What covers the app listens at a higher rank than the app.
    Listeners<bool(const KeyEvent&)> key;
    Listeners<void(SystemEvent)> system;
    Listeners<void()> resize;
};

}  // namespace drawpulse
