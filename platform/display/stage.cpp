/*
 * Owns the root of the tree and links it to the clock and the canvas. A change anywhere reaches
 * the root, which marks the stage for painting and wakes the clock; the host then calls `paint`.
 * Objects put aside by `retire` live until `runFrame` has advanced the clock.
 */
#include "platform/display/stage.h"

#include <utility>

namespace drawpulse {

class Stage::Root : public Group {
public:
    using Group::Group;

private:
    void changed() override { stage().invalidate(); }
};

Stage::Stage(const Screen& screen, Graphics& graphics, Clock& clock)
    : screen_(screen),
      graphics_(graphics),
      clock_(clock),
      root_(std::make_unique<Root>(*this)),
      touches_(*root_) {
    // Later children are drawn above earlier ones, so the order of `Layer` becomes the order of
    // drawing.
    for (Group*& layer : layers_) layer = &root_->add<Group>();
}

Stage::~Stage() {
    root_->removeChildren();
    destroyRetired();
}

void Stage::setBackground(Color color) {
    background_ = color;
    invalidate();
}

std::shared_ptr<const Picture> Stage::snapshot() const {
    return graphics_.record(screen_.size, true, [this](Canvas& canvas) { draw(canvas); });
}

void Stage::runFrame(Duration time) {
    clock_.advanceTo(time);
    destroyRetired();
}

void Stage::destroyRetired() {
    // A destructor may remove further nodes.
    while (!retired_.empty()) {
        // The list is swapped out first, because a destructor that retires more would otherwise
        // grow the vector during the loop.
        for (auto& object : std::exchange(retired_, {})) object.reset();
    }
}

void Stage::paint(Canvas& canvas) {
    needsPaint_ = false;
    draw(canvas);
}

void Stage::draw(Canvas& canvas) const {
    // Most of the screen is covered by pages, bars and rows, over fills that would be wasted.
    Covers covers;
    // Must come before any drawing: the background and the nodes both leave out what these covers
    // hide.
    root_->gatherCovers({canvas, screen_.area()}, covers);
    canvas.place({}, 1);
    for (const Rect& part : covers.uncovered(screen_.area())) {
        canvas.drawShape(part, 0, background_, {});
    }
    root_->paint({.canvas = canvas, .visible = screen_.area(), .covers = &covers});
}

void Stage::resize(Size size) {
    screen_.size = size;
    invalidate();
}

const Group& Stage::root() const {
    return *root_;
}

void Stage::invalidate() {
    // Several changes before a paint wake the clock just once.
    if (!std::exchange(needsPaint_, true)) clock_.wake();
}

}  // namespace drawpulse
