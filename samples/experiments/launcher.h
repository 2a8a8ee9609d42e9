#pragma once

#include "shell/app.h"

namespace drawpulse {

/// Five buttons, each of which runs an action of the app state when that action is set.
class Launcher : public Scene {
public:
    Launcher(Setup setup, App& app);
};

}  // namespace drawpulse
