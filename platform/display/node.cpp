/*
 * Keeps a node's placement and turns it into painting, covers and hits. Painting and cover
 * gathering hand a context down the tree, joining transform and opacity at each level, and both
 * skip the same unseen nodes, so covers match what is painted. Changes travel the other way,
 * through the parent's `changed`, which by default goes no further than a hidden node.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <utility>

#include "platform/display/group.h"
#include "platform/display/stage.h"

namespace drawpulse {

Node::Node(Stage& stage, Point position)
    : stage_(stage),
      serial_(stage.nextSerial()),
      position_{saneCoordinate(position.x), saneCoordinate(position.y)} {}

void Node::remove() {
    if (parent_) parent_->release(*this);
}

void Node::setPosition(Point position) {
    position = {saneCoordinate(position.x), saneCoordinate(position.y)};
    if (std::exchange(position_, position) != position) placementChanged();
}

void Node::setAlpha(double alpha) {
    alpha = std::min(saneLength(alpha), 1.0);
    if (std::exchange(alpha_, alpha) != alpha) placementChanged();
}

void Node::setRotation(double degrees) {
    degrees = saneCoordinate(degrees);
    if (std::exchange(rotation_, degrees) != degrees) placementChanged();
}

void Node::setVisible(bool visible) {
    // Calls `placementChanged` directly: when a node is being hidden, `visible_` is already false
    // here and `changed` would drop the news, leaving the node on the screen.
    if (std::exchange(visible_, visible) != visible) placementChanged();
}

Rect Node::bounds() const {
    return toParent().map(extent().value_or(Rect{}));
}

Rect Node::stageBounds() const {
    return toStage().map(extent().value_or(Rect{}));
}

Transform Node::toStage() const {
    return parent_ ? toParent().then(parent_->toStage()) : toParent();
}

void Node::paint(const PaintContext& inherited) const {
    if (!visible_ || alpha_ == 0) return;
    draw(contextWithin(inherited));
}

void Node::gatherCovers(const PaintContext& inherited, Covers& covers) const {
    if (!visible_ || alpha_ == 0) return;
    gather(contextWithin(inherited), covers);
}

void Node::addOwnCover(const PaintContext& context, Covers& covers) const {
    // The box around a turned node is larger than what it paints, so it must not count as covered.
    const bool upright = context.transform.b == 0 && context.transform.a == 1;
    if (!upright || context.opacity < 1) return;
    const auto area = opaqueArea();
    if (!area) return;
    const Rect shown = context.transform.map(*area).intersected(context.visible);
    if (shown.width > 0 && shown.height > 0) covers.add(*this, shown);
}

PaintContext Node::contextWithin(const PaintContext& inherited) const {
    return {.canvas = inherited.canvas,
            .visible = inherited.visible,
            .transform = toParent().then(inherited.transform),
            .opacity = alpha_ * inherited.opacity,
            .covers = inherited.covers};
}

void Node::changed() {
    // A hidden node's new look needs no repaint; `setVisible` reports it once the node is shown.
    if (visible_) placementChanged();
}

void Node::placementChanged() {
    if (Node* parent = parent_) parent->changed();
}

bool Node::hitTest(Point local, std::vector<Node*>& /*hits*/) {
    const auto box = extent();
    return box && box->contains(local);
}

bool Node::collectHits(Point inParent, std::vector<Node*>& hits) {
    const bool seen = visible_ && alpha_ > 0;
    if (!inputEnabled_ || !(seen || hitTestable_)) return false;
    if (!hitTest(toParent().unmap(inParent), hits)) return false;
    // Comes after `hitTest` has appended the descendants, which keeps the list in order from front
    // to back.
    hits.push_back(this);
    return true;
}

}  // namespace drawpulse
