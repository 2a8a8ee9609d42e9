#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/display/node.h"

namespace drawpulse {

/// Nodes that move, fade and go together. Later children are drawn above earlier ones.
class Group : public Node {
public:
    explicit Group(Stage& stage, Point position = {}) : Node(stage, position) {}

    /// Makes a node on top of the others; its constructor gets the stage, then `args`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto node = std::make_unique<T>(stage(), std::forward<Args>(args)...);
        T& added = *node;
        adopt(std::move(node));
        return added;
    }

    /// The same, for options given in braces.
    template <class T>
    T& add(typename T::Options&& options) {
        return add<T>(std::as_const(options));
    }

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    void bringToFront(Node& child);
    void removeChildren();

    /// Shows, and takes input in, only `area`, which also becomes the group's box.
    void setClip(const Rect& area);
    const std::optional<Rect>& clip() const { return clip_; }

protected:
    std::optional<Rect> extent() const override;
    void draw(const PaintContext& context) const override;
    void gather(const PaintContext& context, Covers& covers) const override;
    bool hitTest(Point local, std::vector<Node*>& hits) override;
    void endLifetime() override;

    /// The pixels of the children within `area`; `finish` may then paint over them.
    std::shared_ptr<const Picture> recordChildren(
        const Rect& area, bool opaque, const std::function<void(Canvas&)>& finish = {}) const;
    static void drawRecording(const PaintContext& context, const Picture& recording,
                              const Rect& area);

private:
    friend class Node;

    void adopt(std::unique_ptr<Node> child);
    void release(Node& child);
    void drawChildren(const PaintContext& context) const;
    /// As `draw` clips them.
    std::optional<PaintContext> clipped(const PaintContext& context) const;

    std::vector<std::unique_ptr<Node>> children_;
    std::optional<Rect> clip_;
};

/// A group seen through a mask image that is centred on its origin.
class MaskedGroup : public Group {
public:
    MaskedGroup(Stage& stage, Point position, const std::string& maskFile);

private:
    void draw(const PaintContext& context) const override;
    /// What shows through a mask is never opaque throughout.
    void gather(const PaintContext& /*context*/, Covers& /*covers*/) const override {}
    void changed() override;

    std::shared_ptr<const Picture> mask_;
    mutable std::shared_ptr<const Picture> pixels_;
};

}  // namespace drawpulse
