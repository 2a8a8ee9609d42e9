/*
 * Draws the number rows: balls, cards and captions. Balls and cards go into a group of their own,
 * so that centring moves that run and nothing else in the target.
 */
#include "renderer/item_steps.h"
#include "renderer/row_look.h"
#include "shell/shared_functions.h"

namespace drawpulse {

double drawBalls(const ItemContext& context) {
    auto& ballGroup = context.target.add<Group>();
    int column = 0;
    for (const std::string& number : split(context.item.content, '-')) {
        // An asterisk picks the second colour and is not shown: "7*" reads "7".
        addBall(ballGroup, {ballColumn(column++), context.currentY}, without(number, "*"),
                holds(number, "*") ? context.colors.second : context.colors.first,
                context.myApp.fontBold);
    }
    // Comes last because it reads the width of the filled group.
    centerRun(ballGroup);
    return kBallSize;
}

// Cards and captions ignore the cursor; the service's layouts count on their fixed places.

double drawCards(const ItemContext& context) {
    auto& ballGroup = context.target.add<Group>();
    addCards(ballGroup, split(context.item.content, '-'));
    centerRun(ballGroup);
    return ballGroup.height();
}

double drawExtra(const ItemContext& context) {
    constexpr double kPitch = 25;
    context.target.add<Text>({.text = context.item.content,
                              .at = {context.width / 2, kPitch * context.item.number},
                              .font = kHeadlineFont,
                              .size = 20,
                              .color = kTextGrey});
    // Item 3 stands at y = 75 whatever came before it, and the zero leaves the cursor in place for
    // the next item.
    return 0;
}

}  // namespace drawpulse
