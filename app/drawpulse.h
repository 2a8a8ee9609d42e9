#pragma once

#include <optional>

#include "shell/app.h"
#include "shell/start_up.h"

namespace drawpulse {

/// The whole app, running on the given platform for as long as it lives.
class Drawpulse {
public:
    Drawpulse(Platform& platform, Config config);

    App& app() { return app_; }

private:
    App app_;
    std::optional<StartUp> startUp_;
};

}  // namespace drawpulse
