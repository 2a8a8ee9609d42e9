/*
 * Draws an item as one button or as two side by side. The item's content gives each button its
 * label and page name, and a touch that ends hands that page name to the context's handler.
 */
#include "platform/widgets/button.h"
#include "renderer/item_steps.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

constexpr double kButtonHeight = 40;

/// `pair` is a label and the name of a page, joined by "-".
void addButton(const ItemContext& context, std::string_view pair, double left, double width) {
    std::vector<std::string> fields = stringSplit(pair, '-');
    // Makes both fields exist whatever the split returned: a missing page name becomes empty, and
    // parts past the second are dropped.
    fields.resize(2);
    const Rect area{left, context.currentY, width, kButtonHeight};
    // `bind_front` copies the handler and the page name, so the button needs neither the context
    // nor `fields` later.
    context.target.add<Button>(
        {.at = area.center(),
         .size = area.size(),
         .face = Button::RoundedFace{.cornerRadius = 2,
                                     .fill = {context.colors.first.value, grey(1, 0.4)},
                                     .stroke = {kWhite, {0.8, 0.8, 1}},
                                     .strokeWidth = 2},
         .label = fields[0],
         .font = context.myApp.font,
         .labelColor = {kWhite, grey(0, 0.5)},
         .onEvent =
             inPhase(TouchPhase::Ended, std::bind_front(context.handleButtonEvent, fields[1]))});
}

}  // namespace

double drawOneButton(const ItemContext& context) {
    const double width = context.width * 2 / 5;
    addButton(context, context.item.content, (context.width - width) / 2, width);
    return kButtonHeight;
}

double drawTwoButtons(const ItemContext& context) {
    // In a width of 300 each button is 125 wide, one from 25 and one from 150, so they meet in the
    // middle.
    const double width = context.width * 5 / 12;
    const std::vector<std::string> pairs = stringSplit(context.item.content, ',');
    addButton(context, pairs[0], context.width / 2 - width, width);
    if (pairs.size() > 1) addButton(context, pairs[1], context.width / 2, width);
    return kButtonHeight;
}

}  // namespace drawpulse
