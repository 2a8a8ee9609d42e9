#include "platform/display/transition.h"

#include <cmath>

#include "platform/display/stage.h"

namespace drawpulse {

void Transition::cancel() {
    if (const auto running = running_.lock()) running->end();
}

Transition transition(Node& node, TransitionOptions options) {
    Clock& clock = node.stage().clock();
    const auto running = std::make_shared<LifetimeOwner>();
    clock.animate(running->lifetime(), [&clock, running, target = Ref(node), start = clock.now(),
                                        from = node.position(), alpha = node.alpha(),
                                        rotation = node.rotation(), to = std::move(options)] {
        if (!target) return running->end();

        const bool done = clock.now() >= start + to.time;
        const double share = done ? 1 : ease(to.easing, (clock.now() - start) / to.time);
        if (to.x) target->setX(std::lerp(from.x, *to.x, share));
        if (to.y) target->setY(std::lerp(from.y, *to.y, share));
        if (to.alpha) target->setAlpha(std::lerp(alpha, *to.alpha, share));
        if (to.rotation) target->setRotation(std::lerp(rotation, *to.rotation, share));
        if (!done) return;

        running->end();
        if (to.onComplete) to.onComplete();
    });
    return Transition(running);
}

}  // namespace drawpulse
