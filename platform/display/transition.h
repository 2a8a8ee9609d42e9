#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/display/node.h"
#include "platform/easing.h"

namespace drawpulse {

/// Where a node is to go; what is absent stays as it is.
struct TransitionOptions {
    Duration time{0};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> rotation;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
};

/// A handle on a transition. Dropping it lets the transition run on.
class Transition {
public:
    Transition() = default;
    explicit Transition(const std::shared_ptr<LifetimeOwner>& running) : running_(running) {}

    /// Leaves the node where it has got to, without the completion.
    void cancel();

private:
    std::weak_ptr<LifetimeOwner> running_;
};

/// Moves the node from where it is now. The transition ends with the node. Of two that change the
/// same thing, the later one decides while both run.
Transition transition(Node& node, TransitionOptions options);

}  // namespace drawpulse
