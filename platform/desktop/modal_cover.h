#pragma once

#include <functional>

#include "platform/app_events.h"
#include "platform/display/stage.h"

namespace drawpulse {

/// Something that lies over the whole screen and keeps the finger and the back key from all that
/// is on lower layers.
class ModalCover {
public:
    /// `onBack` is called when the back key is pressed and let go while the cover is up.
    ModalCover(Stage& stage, AppEvents& events, Layer layer, std::function<void()> onBack);

    bool isUp() const { return static_cast<bool>(view_); }
    /// Takes the place of what was up. `draw` fills the cover, and does so again after a resize.
    void raise(Color backdrop, std::function<void(Group&)> draw);
    void lower();

private:
    void build();
    bool takeKey(const KeyEvent& event);

    Group& layer_;
    std::function<void()> onBack_;
    Color backdrop_;
    std::function<void(Group&)> draw_;
    Ref<Group> view_;
    bool backHeld_ = false;
    LifetimeOwner life_;
};

}  // namespace drawpulse
