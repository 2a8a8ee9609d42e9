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
        for (auto& object : std::exchange(retired_, {})) object.reset();
    }
}

void Stage::paint(Canvas& canvas) {
    needsPaint_ = false;
    draw(canvas);
}

void Stage::draw(Canvas& canvas) const {
    canvas.place({}, 1);
    canvas.drawShape(screen_.area(), 0, background_, {});
    root_->paint({canvas, screen_.area()});
}

void Stage::resize(Size size) {
    screen_.size = size;
    invalidate();
}

const Group& Stage::root() const {
    return *root_;
}

void Stage::invalidate() {
    if (!std::exchange(needsPaint_, true)) clock_.wake();
}

}  // namespace drawpulse
