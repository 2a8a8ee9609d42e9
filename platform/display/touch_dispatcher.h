#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/node.h"

namespace drawpulse {

/// Brings the finger and the wheel to the nodes under them. Targets are gathered before any
/// listener runs, and those that have gone by their turn are passed over. A touch never reaches
/// a node that was made after it began.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Node& root) : root_(root) {}

    /// Sends the rest of the current touch to `node` alone, wherever the finger goes.
    void focus(Node& node);
    /// Calls the current touch off: its next step arrives as `Cancelled`, and no tap follows.
    void interrupt() { interrupted_ = true; }

    // For the host.

    void touch(TouchPhase phase, Point at);
    void wheel(Point at, double distance);

private:
    using Targets = std::vector<Ref<Node>>;

    Targets targetsAt(Point at) const;
    void begin(Point at);
    /// Shows the touch to the watcher, and tells whether that has taken it.
    bool intercept(const Touch& touch);
    static Ref<Node> watcherOf(Node* node);
    void dispatch(const Touch& touch);
    void cancel(Point at);
    void tap(Point at);

    Node& root_;

    bool touching_ = false;
    bool interrupted_ = false;
    bool focused_ = false;
    bool intercepted_ = false;
    Point start_;
    std::uint64_t firstLateSerial_ = 0;
    /// The node that has the focus, or else the one that took the touch's beginning.
    Ref<Node> holder_;
    Ref<Node> watcher_;
    /// What lay under the finger at first; emptied once the touch can no longer be a tap.
    Targets tapTargets_;
};

}  // namespace drawpulse
