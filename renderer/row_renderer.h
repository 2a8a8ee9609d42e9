#pragma once

#include <optional>
#include <vector>

#include "renderer/story.h"
#include "shell/app.h"

namespace drawpulse {

/// A story in its place on a page.
struct StoryRow {
    const Story& story;
    /// From 1.
    std::size_t number = 1;
    /// The game for which the row's buttons open their pages. Without one they do nothing.
    std::optional<MenuData> game;
};

/// Stacks a story's items from the top of a row downward. One routine both measures and draws,
/// so a row is exactly as high as its content needs.
class RowRenderer {
public:
    RowRenderer(App& app, ColorScheme colors) : app_(app), colors_(std::move(colors)) {}

    /// The cursor after each item that would be drawn. The last entry is the row's height.
    std::vector<double> rowHeights(const Story& story) const;
    void onRowRender(Group& target, const StoryRow& row) const;

private:
    /// Draws into `rowGroup`, or measures without it.
    std::vector<double> layOut(Group* rowGroup, const StoryRow& row) const;

    App& app_;
    ColorScheme colors_;
};

}  // namespace drawpulse
