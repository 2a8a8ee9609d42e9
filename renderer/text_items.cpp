/*
 * Draws the text, rule, gap and headline pieces of a row. Each draw function reads the item,
 * position and colours from a context that it cannot change, adds what it draws to the context's
 * target, and returns a height. The two anonymous helpers hold the defaults that the functions
 * share: grey text of size 18 and embossed headlines of size 30, unless the item sets its own size
 * or colour.
 */
#include "platform/display/image.h"
#include "renderer/item_steps.h"
#include "renderer/markup.h"
#include "renderer/row_look.h"

namespace drawpulse {
namespace {

constexpr double kStandardGap = 25;
constexpr double kWordGap = 3;

Text::Options itemText(const ItemContext& context, std::string text) {
    return {.text = std::move(text),
            .at = context.cursor(),
            .font = context.item.isBold ? context.myApp.fontBold : context.myApp.font,
            .size = context.item.fontSize.value_or(18),
            .color = context.itemColor(kTextGrey)};
}

Text& addTitle(const ItemContext& context) {
    return context.target.add<Text>({.text = context.item.content,
                                     .at = context.cursor(),
                                     .font = kHeadlineFont,
                                     .size = context.item.fontSize.value_or(30),
                                     .color = context.itemColor(context.colors.first.value),
                                     .emboss = kPlainEmboss});
}

}  // namespace

Color ItemContext::itemColor(Color standard) const {
    switch (item.fontColor) {
        case FontColor::First:
            return colors.first.value;
        case FontColor::Second:
            return colors.second.value;
        case FontColor::Custom:
            // Each channel falls back on its own: with only `fontR` set to 1, the result is red 1
            // with the standard green and blue.
            return {item.fontR.value_or(standard.r), item.fontG.value_or(standard.g),
                    item.fontB.value_or(standard.b)};
        case FontColor::Standard:
            break;
    }
    return standard;
}

double drawText(const ItemContext& context) {
    return context.target.add<Text>(itemText(context, context.item.content)).height();
}

double drawTextCustom(const ItemContext& context) {
    const Text::Options blank = itemText(context, " ");
    // The words sit in a group of their own, with x counted from 0, so that the finished run can
    // be centred as one.
    auto& line = context.target.add<Group>(Point{0, context.currentY});
    double x = 0;
    for (StyledWord& word : readMarkup(context.item.content, blank.color, context.colors)) {
        const auto& text =
            line.add<Text>({.text = std::move(word.text),
                            .at = {x, 0},
                            .font = word.isBold ? context.myApp.fontBold2 : blank.font,
                            .size = blank.size,
                            .color = word.color,
                            .anchor = kLeftEdge});
        // Words 40 and 60 wide start at 0 and 43.
        x += text.width() + kWordGap;
    }
    centerRun(line);
    // Measures a single space in the item's own font and size, so the height is the same for empty
    // content and bold words do not alter it.
    return Text(line.stage(), blank).height();
}

double drawLine(const ItemContext& context) {
    addRule(context.target, context.currentY);
    return kStandardGap;
}

double drawSpace(const ItemContext& context) {
    return context.item.space.value_or(kStandardGap);
}

// Reports two thirds of the title's height, so a title 30 high counts as 20.
double drawHeadline(const ItemContext& context) {
    return addTitle(context).height() / 1.5;
}

double drawIconHeadline(const ItemContext& context) {
    const Rect title = addTitle(context).bounds();
    // The item's type picks the picture: "news" gives "images/newsIcon.png".
    auto& icon = context.target.add<Image>({.file = "images/" + context.item.type + "Icon.png"});
    icon.scaleToHeight(title.height);
    // Reads the width after the scaling. With the title's x at 100 and an icon 30 wide, the icon's
    // x is 80.
    icon.setPosition({title.x - icon.width() / 1.5, context.currentY});
    return title.height;
}

}  // namespace drawpulse
