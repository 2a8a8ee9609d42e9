#include "platform/display/covers.h"

#include <algorithm>

namespace drawpulse {
namespace {

/// A cover is taken to end this far within its edges, so that however either side rounds to
/// whole pixels, no pixel is left unpainted between a cover and what it cuts out.
constexpr double kMargin = 0.5;

/// Appends what of `piece` lies outside `cut`, in at most four rectangles.
void appendOutside(const Rect& piece, const Rect& cut, std::vector<Rect>& out) {
    if (!piece.overlaps(cut)) return out.push_back(piece);
    const double top = std::max(piece.y, cut.y);
    const double bottom = std::min(piece.bottom(), cut.bottom());
    if (cut.y > piece.y) out.push_back({piece.x, piece.y, piece.width, cut.y - piece.y});
    if (cut.bottom() < piece.bottom()) {
        out.push_back({piece.x, cut.bottom(), piece.width, piece.bottom() - cut.bottom()});
    }
    if (cut.x > piece.x) out.push_back({piece.x, top, cut.x - piece.x, bottom - top});
    if (cut.right() < piece.right()) {
        out.push_back({cut.right(), top, piece.right() - cut.right(), bottom - top});
    }
}

}  // namespace

void Covers::add(const Node& node, const Rect& onStage) {
    const Rect inner = onStage.grown(-kMargin);
    if (!(inner.width > 0 && inner.height > 0)) return;
    indexes_[&node] = covers_.size();
    covers_.push_back(inner);
}

std::vector<Rect> Covers::uncovered(const Rect& area) const {
    return uncovered(area, 0);
}

std::optional<std::vector<Rect>> Covers::uncovered(const Node& node) const {
    const auto index = indexes_.find(&node);
    if (index == indexes_.end()) return std::nullopt;
    return uncovered(covers_[index->second].grown(kMargin), index->second + 1);
}

std::vector<Rect> Covers::uncovered(const Rect& area, std::size_t firstCover) const {
    std::vector<Rect> pieces{area};
    std::vector<Rect> cutPieces;
    for (std::size_t cover = firstCover; cover < covers_.size() && !pieces.empty(); ++cover) {
        cutPieces.clear();
        for (const Rect& piece : pieces) appendOutside(piece, covers_[cover], cutPieces);
        std::swap(pieces, cutPieces);
    }
    return pieces;
}

}  // namespace drawpulse
