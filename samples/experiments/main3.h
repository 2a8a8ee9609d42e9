#pragma once

#include "platform/platform.h"

namespace drawpulse {

/// Runs in the app's place, to watch the system UI's visibility across resumes and resizes. A tap
/// on its circle switches the mode that the next resume applies.
class Main3 {
public:
    explicit Main3(Platform& platform);
    ~Main3();

private:
    void printSizes() const;
    void drawCircle();
    void onResize();
    void onSystemEvent(SystemEvent event);

    Stage& stage_;
    System& system_;
    /// Holds the circle. The listeners end with it.
    Group& view_;
    SystemUiVisibility mode_ = SystemUiVisibility::Immersive;
};

}  // namespace drawpulse
