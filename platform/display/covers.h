#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"

namespace drawpulse {

class Node;

/// The parts of the screen that opaque nodes paint over, gathered before a frame is painted, so
/// that a fill that later nodes hide is painted only where it still shows.
class Covers {
public:
    /// `onStage` is what the node paints opaque, within what may be seen of it. Nodes come in
    /// the order of painting.
    void add(const Node& node, const Rect& onStage);

    /// What of `area` no cover hides.
    std::vector<Rect> uncovered(const Rect& area) const;
    /// What of the node's own cover no later cover hides. Nothing when the node gave none.
    std::optional<std::vector<Rect>> uncovered(const Node& node) const;

private:
    std::vector<Rect> uncovered(const Rect& area, std::size_t firstCover) const;

    std::vector<Rect> covers_;
    std::unordered_map<const Node*, std::size_t> indexes_;
};

}  // namespace drawpulse
