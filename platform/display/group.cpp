/*
 * Holds a list of owned child nodes and passes painting, hit tests and the end of life on to them.
 * The list's order is the order of painting, so the last child is in front and hit tests run
 * backwards. An optional clip, in the group's own coordinates, limits what is painted, touched and
 * counted as cover. The masked variant paints its children into a recording once and reuses that
 * until something changes.
 */
#include "platform/display/group.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace drawpulse {
namespace {

// Finds a node by its address, not its value; gives end() for a node that isn't in the list.
auto find(std::vector<std::unique_ptr<Node>>& nodes, const Node& node) {
    return std::ranges::find(nodes, &node, &std::unique_ptr<Node>::get);
}

}  // namespace

void Group::bringToFront(Node& child) {
    const auto place = find(children_, child);
    if (place == children_.end()) return;
    // Moves the child to the end and keeps the order of the rest: with a, b, c, d, bringing b to
    // the front gives a, c, d, b.
    std::rotate(place, place + 1, children_.end());
    changed();
}

void Group::removeChildren() {
    while (!children_.empty()) release(*children_.back());
}

void Group::setClip(const Rect& area) {
    clip_ = {saneCoordinate(area.x), saneCoordinate(area.y), saneLength(area.width),
             saneLength(area.height)};
    changed();
}

std::optional<Rect> Group::extent() const {
    // A clip stands for the extent even when the children fill less of it. Without one, a group
    // whose children have no extent has none either, which differs from an empty rectangle.
    if (clip_) return clip_;
    std::optional<Rect> all;
    for (const auto& child : children_) {
        if (const auto box = child->extent()) {
            const Rect placed = child->toParent().map(*box);
            all = all ? all->united(placed) : placed;
        }
    }
    return all;
}

void Group::draw(const PaintContext& context) const {
    if (!clip_) return drawChildren(context);

    const auto within = clipped(context);
    if (!within) return;
    // The canvas must be placed first, since the clip is given in the group's own coordinates.
    context.canvas.place(context.transform, context.opacity);
    context.canvas.pushClip(*clip_);
    drawChildren(*within);
    context.canvas.popClip();
}

// Narrows the visible area just as draw() does, so that a child isn't counted as covering what the
// clip cuts off.
void Group::gather(const PaintContext& context, Covers& covers) const {
    if (const auto within = clipped(context)) {
        for (const auto& child : children_) child->gatherCovers(*within, covers);
    }
}

std::optional<PaintContext> Group::clipped(const PaintContext& context) const {
    if (!clip_) return context;
    PaintContext within = context;
    within.visible = context.visible.intersected(context.transform.map(*clip_));
    if (within.visible.width == 0 || within.visible.height == 0) return std::nullopt;
    return within;
}

bool Group::hitTest(Point local, std::vector<Node*>& hits) {
    if (clip_ && !clip_->contains(local)) return false;
    // A group with a clip counts as hit anywhere inside it, even where no child is. Without a
    // clip, a child must be hit. The loop goes on after a hit, so children further back are asked
    // too.
    bool hit = clip_.has_value();
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->collectHits(local, hits)) hit = true;
    }
    return hit;
}

void Group::endLifetime() {
    Node::endLifetime();
    for (const auto& child : children_) child->endLifetime();
}

std::shared_ptr<const Picture> Group::recordChildren(
    const Rect& area, bool opaque, const std::function<void(Canvas&)>& finish) const {
    return stage().graphics().record(area.size(), opaque, [&](Canvas& canvas) {
        // Moves the area's corner to the recording's origin: for an area at {-50, -20}, dx is 50
        // and dy is 20.
        const Transform toRecording{.dx = -area.x, .dy = -area.y};
        drawChildren({canvas, toRecording.map(area), toRecording});
        // The children have placed the canvas for themselves, so it is set back before finish
        // draws in the group's coordinates.
        canvas.place(toRecording, 1);
        if (finish) finish(canvas);
    });
}

void Group::drawRecording(const PaintContext& context, const Picture& recording, const Rect& area) {
    const Size size = recording.size();
    context.canvas.place(context.transform, context.opacity);
    context.canvas.drawPicture(recording, {0, 0, size.width, size.height},
                               {area.x, area.y, size.width, size.height});
}

void Group::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A handler that has removed its page may go on building it; none of that must come alive.
    if (life_.hasEnded()) child->endLifetime();
    children_.push_back(std::move(child));
    changed();
}

// The node must be a child of this group, as the search result is used unchecked. The stage takes
// the node over instead of it being destroyed here, because a handler that removes its own page
// may still be running.
void Group::release(Node& child) {
    const auto place = find(children_, child);
    child.parent_ = nullptr;
    child.endLifetime();
    stage().retire(std::move(*place));
    children_.erase(place);
    changed();
}

void Group::drawChildren(const PaintContext& context) const {
    for (const auto& child : children_) child->paint(context);
}

MaskedGroup::MaskedGroup(Stage& stage, Point position, const std::string& maskFile)
    : Group(stage, position), mask_(stage.graphics().resource(maskFile)) {
    // Without a mask no clip is set, and draw() falls back to that of a plain group.
    if (mask_) setClip(Rect::around({}, mask_->size()));
}

void MaskedGroup::draw(const PaintContext& context) const {
    // Recorded at the first painting after a change. A mask implies that the constructor has set a
    // clip, so clip() can be read here.
    if (mask_ && !pixels_) {
        pixels_ = recordChildren(*clip(), false,
                                 [this](Canvas& canvas) { canvas.applyMask(*mask_, *clip()); });
    }
    if (pixels_) return drawRecording(context, *pixels_, *clip());
    Group::draw(context);
}

void MaskedGroup::changed() {
    // The recording must go with every change, or draw() would keep showing the old pixels.
    pixels_.reset();
    Group::changed();
}

}  // namespace drawpulse
