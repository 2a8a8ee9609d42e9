/*
 * Stacks a title bar on a centred list, with a backing behind both. The list alone is centred, so
 * the card as a whole sits 16 above the middle.
 */
#include "shell/overlay_card.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/display/text.h"

namespace drawpulse {
namespace {

constexpr double kTallestList = 320;
constexpr double kTitleBarHeight = 32;
constexpr double kBackingScale = 1.0125;

}  // namespace

OverlayCard::OverlayCard(Stage& stage, const Options& options) : Group(stage) {
    // Rows needing 200 get a list of 200 that is locked, as they all fit; rows needing 500 get 320
    // and scroll unless the options lock them.
    const Rect list = Rect::around(
        stage.center(), {0.9 * stage.width(), std::min(options.rowsHeight, kTallestList)});
    titleBar_ = {list.x, list.y - kTitleBarHeight, list.width, kTitleBarHeight};
    const Rect both = list.united(titleBar_);

    // Slightly larger than list and bar together, which leaves a thin rim.
    add<Shape>(
        {.at = both.center(), .size = {kBackingScale * both.width, kBackingScale * both.height}});
    list_ = &add<ListView>({.frame = list,
                            .background = kTransparent,
                            .isLocked = options.isLocked || options.rowsHeight <= kTallestList,
                            .onRowRender = options.onRowRender,
                            .onRowTouch = options.onRowTouch});
    add<Shape>(titleBar_, options.color);
    add<Text>({.text = options.title, .at = titleBar_.center(), .size = 14});
    blockInput();
}

}  // namespace drawpulse
