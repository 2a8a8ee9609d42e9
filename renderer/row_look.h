#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.h"
#include "platform/display/text.h"
#include "shell/colors.h"

// The things of which rows of results are made.

namespace drawpulse {

constexpr double kBallSize = 44;
constexpr Color kTextGrey = grey(0.375);
constexpr Emboss kPlainEmboss{.highlight = kWhite, .shadow = grey(0.3)};
constexpr const char* kHeadlineFont = "fonts/BebasNeueRegular.ttf";

/// The middle of the ball in a column, counted from 0, of a run that starts at x = 0.
constexpr double ballColumn(double column) {
    return kBallSize * column + kBallSize / 2;
}

/// A ball of the colour's name with a number in the colour's value.
void addBall(Group& group, Point at, const std::string& number, const NamedColor& color,
             const std::string& font);

/// Whether the text ends in the letter of a suit.
bool isCard(std::string_view card);
/// A run of cards, each a rank and a suit's letter. They stand at a fixed height in the row.
void addCards(Group& group, const std::vector<std::string>& cards);

/// A faint rule across the middle three fifths of a row.
void addRule(Group& group, double y);

/// Shifts a run that starts at x = 0 to the middle of the screen.
void centerRun(Group& group);

}  // namespace drawpulse
