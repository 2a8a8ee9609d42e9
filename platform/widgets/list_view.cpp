#include "platform/widgets/list_view.h"

#include <algorithm>
#include <utility>

#include "platform/display/stage.h"

namespace drawpulse {
namespace {

constexpr double kThinnestSeen = 1;
/// How long a list must stand still before its rows let go of their pixels.
constexpr Duration kStillness = 1000ms;

}  // namespace

Row::Row(Stage& stage, std::size_t index, const Rect& frame, const RowOptions& options)
    : Group(stage, frame.topLeft()),
      index_(index),
      options_(options),
      background_(add<Shape>(Rect{0, 0, frame.width, frame.height}, options.rowColor.normal)) {}

void Row::showPressed(bool pressed) {
    background_.setFill(options_.rowColor.when(pressed));
}

void Row::draw(const PaintContext& context) const {
    drawContent(context);
    const auto [width, height] = size();
    context.canvas.place(context.transform, context.opacity);
    context.canvas.drawShape({0, height - 1, width, 1}, 0, options_.lineColor, {});
}

void Row::drawContent(const PaintContext& context) const {
    if (pixels_) return drawRecording(context, *pixels_, pixelsArea_);

    const auto [width, height] = size();
    // Content may hang out above and below; at the sides the list cuts it off.
    const Rect all = *extent();
    pixelsArea_ = {0, all.y, width, all.height};
    const bool covered = all.height <= height && opaqueArea();
    // A recording pays only once it is shown again, and a page that fills and then stands still
    // lets go of its rows' pixels before that. So a row is first drawn straight, onto the pixels
    // that its recording will take, and recorded when it is drawn again.
    if (covered && std::exchange(isNew_, false)) {
        context.canvas.place(context.transform, context.opacity);
        if (const auto straight = context.canvas.placeOfRecording(pixelsArea_.topLeft())) {
            return Group::draw(
                {.canvas = context.canvas, .visible = context.visible, .transform = *straight});
        }
    }
    pixels_ = recordChildren(pixelsArea_, covered);
    if (pixels_) return drawRecording(context, *pixels_, pixelsArea_);
    Group::draw(context);
}

std::optional<Rect> Row::opaqueArea() const {
    if (std::get<Color>(background_.fill()).a < 1) return std::nullopt;
    const auto [width, height] = size();
    return Rect{0, 0, width, height};
}

void Row::changed() {
    pixels_.reset();
    isNew_ = true;
    Group::changed();
}

ListView::ListView(Stage& stage, const Options& options)
    : ScrollView(stage, {.frame = options.frame,
                         .background = options.background,
                         .bottomPadding = options.bottomPadding,
                         .isLocked = options.isLocked,
                         .onScroll = options.onScroll}),
      onRowRender_(options.onRowRender),
      onRowTouch_(options.onRowTouch) {}

void ListView::insertRow(const RowOptions& options) {
    Slot slot{contentHeight(), options};
    slot.options.height = saneLength(options.height);
    slots_.push_back(slot);
    // Any number of thinner rows fit in view, and each would have all before it looked at again.
    if (slot.options.height < kThinnestSeen) return;
    if (slot.top + contentPosition() < clip()->height) updateRows();
}

void ListView::deleteAllRows() {
    slots_.clear();
    resetPosition();
}

double ListView::contentHeight() const {
    return slots_.empty() ? 0 : slots_.back().bottom();
}

void ListView::updateRows() {
    const double top = -contentPosition();
    const double bottom = top + clip()->height;
    const auto countWhile = [this](auto condition) -> std::size_t {
        return std::ranges::partition_point(slots_, condition) - slots_.begin();
    };
    const std::size_t first = countWhile([top](const Slot& slot) { return slot.bottom() <= top; });
    const std::size_t end = countWhile([bottom](const Slot& slot) { return slot.top < bottom; });

    std::erase_if(rows_, [first, end](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) entry.second->remove();
        return gone;
    });
    // Drawing a row may empty the list.
    for (std::size_t index = first; index < std::min(end, slots_.size()); ++index) {
        if (slots_[index].options.height >= kThinnestSeen && !rows_.contains(index)) showRow(index);
    }
    letGoOfPixelsOnceStill();
}

void ListView::letGoOfPixelsOnceStill() {
    stillness_.renew();
    stage().clock().after(kStillness, stillness_.lifetime(), [this] {
        for (const auto& [index, row] : rows_) row->letGoOfPixels();
    });
}

void ListView::showRow(std::size_t index) {
    const Slot& slot = slots_[index];
    Row& row = content().add<Row>(index, Rect{0, slot.top, clip()->width, slot.options.height},
                                  slot.options);
    // What hangs out of a row lies under the next one, whichever came into view first.
    const auto place = rows_.emplace(index, &row).first;
    std::for_each(std::next(place), rows_.end(),
                  [this](const auto& later) { content().bringToFront(*later.second); });

    if (onRowTouch_) {
        row.onTouch([this, &row](const Touch& touch) {
            touchRow(row, touch);
            return true;
        });
    }
    if (onRowRender_) onRowRender_(row);
}

void ListView::touchRow(Row& row, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        stage().touches().focus(row);
        press_.renew();
        // Not at once, or every drag would begin with a flash.
        stage().clock().after(100ms, press_.lifetime(), [this, held = Ref(row)] {
            if (!held) return;
            held->showPressed(true);
            onRowTouch_(held->index(), RowPhase::Press);
        });
        pressed_ = row;
    } else if (touch.isOver() && pressed_.get() == &row) {
        press_.end();
        pressed_ = {};
        row.showPressed(false);
        if (touch.phase == TouchPhase::Ended) onRowTouch_(row.index(), RowPhase::Release);
        // Its look has changed, and it has been drawn again.
        letGoOfPixelsOnceStill();
    }
}

}  // namespace drawpulse
