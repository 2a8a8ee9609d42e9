#pragma once

#include "shell/scene_frame.h"

namespace drawpulse {

/// The page that stands for a second before an interstitial, so that a tap meant for the page
/// before it does not land on the ad.
class PleaseWait : public Scene {
public:
    PleaseWait(const Setup& setup, App& app);

private:
    void show(Phase phase) override;
    void onTimer(int firing);

    App& app_;
    SceneFrame frame_;
    Text& text_;
};

}  // namespace drawpulse
