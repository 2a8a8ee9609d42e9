/*
 * Supplies the balls, cards and rules of a row, and centres a finished run. A card's last letter
 * picks its suit from a fixed table, which gives the image and the colours of the rank.
 */
#include "renderer/row_look.h"

#include <algorithm>

#include "platform/display/image.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

struct RankColors {
    Color fill;
    Emboss emboss;
};

constexpr Color kRed{215 / 255.0, 82 / 255.0, 65 / 255.0};
constexpr RankColors kColorRed{kRed, {kRed, {182 / 255.0, 69 / 255.0, 61 / 255.0}}};
constexpr RankColors kColorBlack{grey(0.2), {kWhite, kBlack}};

struct Suit {
    char letter;
    const char* image;
    RankColors colors;
};

/// The first also stands for any other letter.
constexpr Suit kSuits[] = {
    {'C', "images/club.png", kColorBlack},
    {'H', "images/heart.png", kColorRed},
    {'S', "images/spade.png", kColorBlack},
    {'D', "images/diamond.png", kColorRed},
};

// Looks at the last character only, and minds its case. The result refers into a constant table,
// so it stays valid.
const Suit& suitOf(std::string_view card) {
    const auto* suit = std::ranges::find_if(
        kSuits, [card](const Suit& each) { return card.ends_with(each.letter); });
    return suit != std::end(kSuits) ? *suit : kSuits[0];
}

}  // namespace

void addBall(Group& group, Point at, const std::string& number, const NamedColor& color,
             const std::string& font) {
    // The file name is built from the colour's name, so each name in use needs an image to match.
    group.add<Image>({.file = "images/" + color.name + "Ball.png",
                      .at = at,
                      .size = Size{kBallSize, kBallSize}});
    group.add<Text>({.text = number, .at = at, .font = font, .size = 18, .color = color.value});
}

bool isCard(std::string_view card) {
    // The letter is compared again because `suitOf` falls back to clubs: "10X" gets the club but
    // does not end in C, so it is no card.
    return card.ends_with(suitOf(card).letter);
}

void addCards(Group& group, const std::vector<std::string>& cards) {
    Point at{kBallSize / 1.5, 80};
    for (const std::string& card : cards) {
        const Suit& suit = suitOf(card);
        // "10H" leaves "10". An empty card is handled apart, as its size less one would wrap to a
        // huge number.
        const std::string_view rank = card.empty() ? "" : firstBytes(card, card.size() - 1);
        group.add<Image>({.file = suit.image, .at = at, .size = Size{kBallSize, 57}});
        group.add<Text>({.text = std::string(rank),
                         .at = {at.x, at.y - kBallSize / 3},
                         .font = "fonts/CARD.tff",
                         .size = 24,
                         .color = suit.colors.fill,
                         .emboss = suit.colors.emboss});
        at.x += kBallSize;
    }
    group.setY(10);
}

void addRule(Group& group, double y) {
    const double width = group.stage().width();
    group.add<Line>(Point{width / 5, y}, Point{width - width / 5, y}, grey(0.1, 0.1));
}

void centerRun(Group& group) {
    // Three balls, 132 wide, on a stage of 320 start at x = 94. A run wider than the stage gets a
    // negative x.
    group.setX((group.stage().width() - group.width()) / 2);
}

}  // namespace drawpulse
