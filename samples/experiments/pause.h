#pragma once

#include "shell/app.h"

namespace drawpulse {

/// An empty overlay, which fades out the one that was up before it.
class Pause : public Scene {
public:
    Pause(Setup setup, App& app) : Scene(std::move(setup)) {
        app.platform.scenes.hideOverlay(Effect::Fade, 400ms);
    }
};

}  // namespace drawpulse
