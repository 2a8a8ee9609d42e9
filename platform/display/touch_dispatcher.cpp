/*
 * Leads each touch from its first step to its end. `begin` notes the start and the possible tap
 * targets; each later step is offered to a watching ancestor first, then to the holder if it has
 * focus, else to the nodes under the finger. Nodes are kept as `Ref`s and tested before use,
 * because a listener may remove them.
 */
#include "platform/display/touch_dispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/display/group.h"
#include "platform/display/stage.h"

namespace drawpulse {
namespace {

/// Calls a copy, because a listener may replace itself.
template <class Listener, class... Args>
bool takes(const Listener& listener, const Args&... args) {
    return listener && Listener(listener)(args...);
}

}  // namespace

// From here on the touch goes to this node alone, wherever the finger is; if the node goes away,
// no other gets the touch.
void TouchDispatcher::focus(Node& node) {
    holder_ = node;
    focused_ = true;
}

void TouchDispatcher::touch(TouchPhase phase, Point at) {
    if (phase == TouchPhase::Began) begin(at);
    if (!touching_) return;
    if (interrupted_ || phase == TouchPhase::Cancelled) return cancel(at);

    const Touch touch{phase, at, start_};
    // Final for this touch, even if the finger returns: 6 across and 6 down give 72, more than 64.
    if (touch.hasStrayed()) tapTargets_.clear();
    if (touch.isOver()) touching_ = false;

    if (!intercept(touch)) dispatch(touch);
    if (phase == TouchPhase::Ended && !interrupted_) tap(at);
}

void TouchDispatcher::wheel(Point at, double distance) {
    for (const Ref<Node>& node : targetsAt(at)) {
        if (node && takes(node->onWheel_, distance)) return;
    }
}

TouchDispatcher::Targets TouchDispatcher::targetsAt(Point at) const {
    std::vector<Node*> hits;
    root_.collectHits(at, hits);

    Targets targets;
    for (Node* node : hits) {
        targets.emplace_back(*node);
        // The blocking node itself stays in the list, as the last one.
        if (node->blocksInput_) break;
    }
    return targets;
}

void TouchDispatcher::begin(Point at) {
    if (touching_) cancel(at);
    touching_ = true;
    interrupted_ = focused_ = intercepted_ = false;
    start_ = at;
    // Serials only grow, so a node made during this touch has a higher one and `dispatch` passes
    // it over.
    firstLateSerial_ = root_.stage().nextSerial();
    holder_ = watcher_ = {};
    tapTargets_ = targetsAt(at);
}

bool TouchDispatcher::intercept(const Touch& touch) {
    // The watcher goes on seeing steps after it has taken the touch, but the holder is told of the
    // loss only once.
    if (watcher_ && watcher_->interceptTouch(touch) && !std::exchange(intercepted_, true)) {
        tapTargets_.clear();
        if (holder_) takes(holder_->onTouch_, Touch{TouchPhase::Cancelled, touch.at, start_});
    }
    return intercepted_;
}

Ref<Node> TouchDispatcher::watcherOf(Node* node) {
    while (node && !node->watchesTouches()) node = node->parent();
    return node ? Ref(*node) : Ref<Node>();
}

void TouchDispatcher::dispatch(const Touch& touch) {
    if (focused_) {
        if (holder_) takes(holder_->onTouch_, touch);
        return;
    }
    for (const Ref<Node>& node : targetsAt(touch.at)) {
        // A node that scrolls gets its part only once all in front of it have let the touch pass.
        if (touch.phase == TouchPhase::Began && !watcher_) {
            watcher_ = watcherOf(node.get());
            if (intercept(touch)) return;
        }
        if (!node || node->serial_ >= firstLateSerial_ || !takes(node->onTouch_, touch)) continue;
        // A listener may have called `focus` itself, and that choice stands.
        if (touch.phase == TouchPhase::Began && !focused_) holder_ = node;
        return;
    }
}

void TouchDispatcher::cancel(Point at) {
    touching_ = false;
    const Touch touch{TouchPhase::Cancelled, at, start_};
    if (watcher_) watcher_->interceptTouch(touch);
    // After an interception the holder has already had its `Cancelled`.
    if (holder_ && !intercepted_) takes(holder_->onTouch_, touch);
}

void TouchDispatcher::tap(Point at) {
    const Targets atStart = std::exchange(tapTargets_, {});
    for (const Ref<Node>& node : targetsAt(at)) {
        // A tap counts only for nodes under the finger both at the start and at the end.
        const bool allAlong =
            std::ranges::find(atStart, node.get(), &Ref<Node>::get) != atStart.end();
        if (node && allAlong && takes(node->onTap_)) return;
    }
}

}  // namespace drawpulse
