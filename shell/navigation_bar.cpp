/*
 * Builds a title bar from its options: background, title, then whichever buttons are given. The
 * title must exist before any button, because addButton takes the button's height on the page from
 * it. Buttons are placed against the stage's edges, not the bar's, so a narrower or shifted bar
 * does not move them sideways.
 */
#include "shell/navigation_bar.h"

#include "platform/display/stage.h"

namespace drawpulse {
namespace {

constexpr double kEdgeMargin = 15;

}  // namespace

NavigationBar::NavigationBar(Stage& stage, const Options& options) : Group(stage) {
    // With a status bar of 20 and the default height of 50, the bar is 70 high and centred at 35.
    // The title goes to 45, the middle of the part below the status bar.
    const double statusPad = options.includeStatusBar ? stage.screen().statusBarHeight : 0;
    const Size size{options.width.value_or(stage.width()), options.height + statusPad};
    const Point center{
        options.left ? *options.left + size.width / 2 : options.x.value_or(stage.width() / 2),
        options.top ? *options.top + size.height / 2 : options.y.value_or(size.height / 2)};

    addBackground(options, Rect::around(center, size));
    title_ = &add<Text>({.text = options.title,
                         .at = {center.x, center.y + statusPad / 2},
                         .font = options.font,
                         .size = options.fontSize,
                         .color = options.titleColor});

    if (options.leftButton) addButton(options, *options.leftButton, TextAlign::Left);
    const Button* right =
        options.rightButton ? &addButton(options, *options.rightButton, TextAlign::Right) : nullptr;
    if (options.refreshButton) {
        refreshIcon_ = &addButton(options, *options.refreshButton, TextAlign::Left);
    }
    if (options.refreshButton2) {
        // Added as a left button and then moved, since its place depends on widths known once it
        // exists.
        refreshIcon_ = &addButton(options, *options.refreshButton2, TextAlign::Left);
        // On a stage 320 wide, a right button 40 wide spans 265 to 305. The icon's centre goes to
        // 255, so an icon 20 wide ends where the button starts.
        const double inset = right ? 1.25 * right->width() : refreshIcon_->width() / 2;
        refreshIcon_->setX(stage.width() - kEdgeMargin - inset);
    }
}

void NavigationBar::addBackground(const Options& options, const Rect& area) {
    if (options.background) {
        add<Image>({.file = *options.background, .at = area.center(), .size = area.size()});
    } else if (options.backgroundColor) {
        add<Shape>(area, *options.backgroundColor);
    } else if (stage().theme() == Theme::Ios7Look) {
        add<Shape>(area, kWhite);
    } else {
        add<Shape>(area, Gradient{grey(0.5), kBlack});
    }
}

Button& NavigationBar::addButton(const Options& bar, const BarButton& button, TextAlign side) {
    Button::Options options{.onEvent = button.onEvent};
    if (button.defaultFile.empty()) {
        options.face = Button::NoFace{};
        // A missing label reads "Default" at the right but stays empty at the left.
        options.label = button.label.value_or(side == TextAlign::Right ? "Default" : "");
        options.font = button.font.value_or(bar.font);
        options.fontSize = bar.fontSize;
        options.labelColor = button.labelColor;
        options.labelAlign = side;
    } else {
        options.face = Button::ImageFace{button.defaultFile, button.overFile};
        options.size = button.size;
    }

    Button& added = add<Button>(options);
    // The width is read from the added button, because a text button is given no size here.
    const double inset = kEdgeMargin + added.width() / 2;
    added.setPosition({side == TextAlign::Right ? stage().width() - inset : inset, title_->y()});
    return added;
}

}  // namespace drawpulse
