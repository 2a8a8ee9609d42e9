#pragma once

#include "shell/app.h"
#include "shell/panel.h"

// Two overlays that list the stored state's games and open their pages, without the gate.

namespace drawpulse {

/// The games on a panel in the middle of the screen. Any touch closes it.
class MenuTest : public Scene {
public:
    MenuTest(Setup setup, App& app);

private:
    void hide(Phase phase) override;

    App& app_;
};

/// The games on a panel that slides in from the right edge. Any tap closes it.
class SlideMenu : public Scene {
public:
    SlideMenu(Setup setup, App& app);

private:
    void show(Phase phase) override;
    void hide(Phase phase) override;

    App& app_;
    Panel& panel_;
};

}  // namespace drawpulse
