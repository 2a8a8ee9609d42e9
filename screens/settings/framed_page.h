#pragma once

#include <vector>

#include "shell/scene_frame.h"

namespace drawpulse {

/// A full-screen page that is built once, when it is loaded, and has no document to wait for.
class FramedPage : public Scene {
protected:
    /// `removedPages` go when the page is shown, so that they are built afresh at their next entry.
    FramedPage(const Setup& setup, App& app, const FrameOptions& options,
               std::vector<const char*> removedPages)
        : Scene(setup),
          app_(app),
          frame_(*this, app, options),
          removedPages_(std::move(removedPages)) {}

    void show(Phase /*phase*/) override {
        for (const char* page : removedPages_) app_.platform.scenes.remove(page);
    }

    App& app() const { return app_; }
    SceneFrame& frame() { return frame_; }

private:
    App& app_;
    SceneFrame frame_;
    std::vector<const char*> removedPages_;
};

}  // namespace drawpulse
