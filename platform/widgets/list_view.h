#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/display/shape.h"
#include "platform/widgets/scroll_view.h"

namespace drawpulse {

constexpr double kDefaultRowHeight = 40;

struct RowOptions {
    double height = kDefaultRowHeight;
    PressColors rowColor{kWhite, grey(0.94)};
    /// Of the separator along the row's lower edge.
    Color lineColor = grey(0.9);
};

/// A tap is a `Release`. A finger that rests on the row first gives a `Press` before it.
enum class RowPhase { Press, Release };

/// A row while it is in view, its origin at its top left corner. Once drawn again, it keeps its
/// pixels until something in it changes, so scrolling only copies them.
class Row : public Group {
public:
    Row(Stage& stage, std::size_t index, const Rect& frame, const RowOptions& options);

    /// The row's place in its list, from 0.
    std::size_t index() const { return index_; }
    Size size() const { return background_.size(); }
    void showPressed(bool pressed);
    /// Drops its pixels, which are drawn again when next they are needed. What shows is unchanged.
    void letGoOfPixels() const { pixels_.reset(); }

private:
    void draw(const PaintContext& context) const override;
    void drawContent(const PaintContext& context) const;
    std::optional<Rect> opaqueArea() const override;
    /// Its pixels are its own recording, whatever its children are.
    void gather(const PaintContext& context, Covers& covers) const override {
        addOwnCover(context, covers);
    }
    void changed() override;

    std::size_t index_;
    RowOptions options_;
    mutable std::shared_ptr<const Picture> pixels_;
    mutable Rect pixelsArea_;
    /// Not drawn since it was made or last changed.
    mutable bool isNew_ = true;
    /// Last, because adding it already calls `changed`.
    Shape& background_;
};

/// A scrolling list that holds display objects for the rows in view only.
class ListView : public ScrollView {
public:
    struct Options {
        Rect frame;
        Color background = kWhite;
        /// Extra room to scroll below the last row.
        double bottomPadding = 0;
        bool isLocked = false;
        /// Draws a row, each time that it comes into view.
        std::function<void(Row&)> onRowRender;
        /// Without one, rows take no touches.
        std::function<void(std::size_t index, RowPhase)> onRowTouch;
        std::function<void(const ScrollEvent&)> onScroll;
    };

    ListView(Stage& stage, const Options& options);

    /// Appends a row, and has it drawn at once if it is in view.
    void insertRow(const RowOptions& options);
    /// Also scrolls back to the top.
    void deleteAllRows();
    std::size_t rowCount() const { return slots_.size(); }

private:
    struct Slot {
        double top;
        RowOptions options;

        double bottom() const { return top + options.height; }
    };

    double contentHeight() const override;
    void onScrolled() override { updateRows(); }
    void updateRows();
    /// Rows keep their pixels for scrolling, which a list that stands still does not need.
    void letGoOfPixelsOnceStill();
    void showRow(std::size_t index);
    void touchRow(Row& row, const Touch& touch);

    std::function<void(Row&)> onRowRender_;
    std::function<void(std::size_t, RowPhase)> onRowTouch_;
    std::vector<Slot> slots_;
    std::map<std::size_t, Row*> rows_;
    Ref<Row> pressed_;
    LifetimeOwner press_;
    LifetimeOwner stillness_;
};

}  // namespace drawpulse
