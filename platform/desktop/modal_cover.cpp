/*
 * Keeps one full-screen group on a layer and rebuilds it from a stored drawing function. Raising
 * and resizing both go through build(), which removes the old group before it adds the new one.
 * The state is read from view_ alone, so lower() relies on the reference turning false once its
 * group is removed.
 */
#include "platform/desktop/modal_cover.h"

#include <utility>

#include "platform/display/shape.h"

namespace drawpulse {

ModalCover::ModalCover(Stage& stage, AppEvents& events, Layer layer, std::function<void()> onBack)
    : layer_(stage.layer(layer)), onBack_(std::move(onBack)) {
    events.key.add(
        life_.lifetime(), [this](const KeyEvent& event) { return takeKey(event); },
        static_cast<int>(layer));
    events.resize.add(life_.lifetime(), [this] {
        if (isUp()) build();
    });
}

void ModalCover::raise(Color backdrop, std::function<void(Group&)> draw) {
    backdrop_ = backdrop;
    draw_ = std::move(draw);
    build();
}

void ModalCover::lower() {
    if (view_) view_->remove();
}

void ModalCover::build() {
    lower();
    Stage& stage = layer_.stage();
    stage.touches().interrupt();
    view_ = layer_.add<Group>();
    view_->add<Shape>(stage.screen().area(), backdrop_).blockInput();
    draw_(*view_);
}

// Press and release are judged together. A press from before the cover came up has its release
// swallowed without calling onBack_. If the cover went down while the key was held, the release is
// still taken, so that lower layers don't get half a press.
bool ModalCover::takeKey(const KeyEvent& event) {
    if (event.name != kBackKey) return false;
    const bool wasUp = isUp();
    if (event.phase == KeyEvent::Phase::Down) {
        backHeld_ = wasUp;
        return wasUp;
    }
    const bool held = std::exchange(backHeld_, false);
    if (held && wasUp) onBack_();
    return held || wasUp;
}

}  // namespace drawpulse
