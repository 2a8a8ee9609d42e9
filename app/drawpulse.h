#pragma once

#include <optional>
#include <string>

#include "shell/app.h"
#include "shell/start_up.h"

namespace drawpulse {

/// The whole app, running on the given platform for as long as it lives.
class Drawpulse {
public:
    /// With `scene`, one of `sceneNames`, the app goes on to that scene once it has started.
    Drawpulse(Platform& platform, Config config, const std::optional<std::string>& scene = {});

    App& app() { return app_; }

private:
    App app_;
    std::optional<StartUp> startUp_;
};

}  // namespace drawpulse
