#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/covers.h"
#include "platform/display/touch.h"
#include "platform/graphics.h"
#include "platform/lifetime.h"

namespace drawpulse {

class Group;
class Stage;

/// What a node inherits from its ancestors while it is painted.
struct PaintContext {
    Canvas& canvas;
    /// What lies outside this part of the canvas need not be painted.
    Rect visible;
    Transform transform;
    double opacity = 1;
    /// What later nodes paint over, where the painting is that of the stage.
    const Covers* covers = nullptr;
};

/// An object of the display tree. It is made by `Group::add` and owned by that group.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    /// Ends when the node or one of its ancestors is removed.
    Lifetime lifetime() const { return life_.lifetime(); }
    /// Takes the node off the screen at once. It is destroyed after the current event, so a
    /// handler may remove the very node that it belongs to.
    void remove();

    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    double alpha() const { return alpha_; }
    double rotation() const { return rotation_; }
    bool isVisible() const { return visible_; }

    void setPosition(Point position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void setAlpha(double alpha);
    void setRotation(double degrees);
    void setVisible(bool visible);

    /// The smallest box around the node, seen or not, in its parent's coordinates.
    Rect bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    Rect stageBounds() const;
    /// From the node's own coordinates to the stage's.
    Transform toStage() const;

    // Input goes to the nodes under the finger from front to back, to a group after its children,
    // until a listener returns true. A node has one listener of each kind.

    void onTouch(std::function<bool(const Touch&)> listener) { onTouch_ = std::move(listener); }
    void onTap(std::function<bool()> listener) { onTap_ = std::move(listener); }
    /// `distance` is how far the wheel would move content down.
    void onWheel(std::function<bool(double distance)> listener) { onWheel_ = std::move(listener); }
    /// Lets no input pass through the node to what lies beneath it.
    void blockInput() { blocksInput_ = true; }
    /// Lets the node take input although it cannot be seen.
    void makeHitTestable() { hitTestable_ = true; }
    /// While it is off, the node and its children are passed over.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }

    void paint(const PaintContext& inherited) const;
    /// Adds what the node and its descendants paint opaque, as `paint` would paint them.
    void gatherCovers(const PaintContext& inherited, Covers& covers) const;

protected:
    Node(Stage& stage, Point position);

    /// The box that the node fills, in its own coordinates. An empty group has none.
    virtual std::optional<Rect> extent() const = 0;
    virtual void draw(const PaintContext& context) const = 0;
    /// What the node paints opaque at full opacity, in its own coordinates.
    virtual std::optional<Rect> opaqueArea() const { return std::nullopt; }
    /// Adds what `gatherCovers` finds of the node and its descendants.
    virtual void gather(const PaintContext& context, Covers& covers) const {
        addOwnCover(context, covers);
    }
    /// Adds the node's own cover, when it is drawn upright and at full opacity.
    void addOwnCover(const PaintContext& context, Covers& covers) const;
    /// To be called whenever the node's own look changes.
    virtual void changed();

    /// Appends the descendants under `local`, and tells whether the node itself is under it.
    virtual bool hitTest(Point local, std::vector<Node*>& hits);
    virtual void endLifetime() { life_.end(); }

    /// A node that scrolls sees the touches on its descendants before they do.
    virtual bool watchesTouches() const { return false; }
    /// Returns true to take the touch from its target, for good.
    virtual bool interceptTouch(const Touch& /*touch*/) { return false; }

private:
    friend class Group;
    friend class TouchDispatcher;

    Transform toParent() const { return Transform::of(position_, rotation_, 1); }
    PaintContext contextWithin(const PaintContext& inherited) const;
    void placementChanged();
    bool collectHits(Point inParent, std::vector<Node*>& hits);

    Stage& stage_;
    Group* parent_ = nullptr;
    /// Counts up in the order in which nodes are made.
    std::uint64_t serial_;
    LifetimeOwner life_;

    Point position_;
    double alpha_ = 1;
    double rotation_ = 0;
    bool visible_ = true;

    bool blocksInput_ = false;
    bool hitTestable_ = false;
    bool inputEnabled_ = true;
    std::function<bool(const Touch&)> onTouch_;
    std::function<bool()> onTap_;
    std::function<bool(double)> onWheel_;
};

}  // namespace drawpulse
