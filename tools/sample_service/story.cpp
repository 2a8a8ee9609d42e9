/*
 * Lays out one row as JSON items numbered from "1", beside an "info" entry. Text, balls, rules and
 * buttons go through place(), which adds a space item if the cursor stands too high, then appends
 * the item and moves on. Two values carry over from call to call: cursor_ follows the app's
 * drawing position and bottom_ is the lower edge so far. The order of calls is therefore the order
 * on screen, and finish() comes last to add the margin.
 */
#include "tools/sample_service/story.h"

#include <cmath>
#include <utility>

namespace drawpulse::sample_service {
namespace {

// What the app does with an item. Line heights are in font sizes.
constexpr double kRegularLine = 1.2;
constexpr double kBoldLine = 1.32;
// Comes to 0.8, so a headline of size 30 moves the cursor by only 24.
constexpr double kHeadlineLine = kRegularLine / 1.5;
constexpr double kBallSize = 44;
constexpr double kCardHeight = 57;
// Measured from the top of the row, while the card height is added to the cursor.
constexpr double kCardBottom = 118.5;
constexpr double kButtonHeight = 40;
constexpr double kRuleAdvance = 25;
constexpr double kExtraPitch = 25;
constexpr int kExtraSize = 20;

// Our own taste.
constexpr double kTightGap = 2;
constexpr double kGap = 4;
constexpr double kWideGap = 8;
constexpr double kBottomMargin = 12;
constexpr int kNoticeSize = 13;
constexpr int kSubtitleSize = 15;
constexpr int kMarkupSize = 18;

}  // namespace

Story::Story(nlohmann::json info) : story_{{"info", std::move(info)}} {}

Story& Story::notice() {
    return place({{"type", "text"},
                  {"content", "Invented draws: never check a ticket against them"},
                  {"fontFace", "bold"},
                  {"fontSize", kNoticeSize},
                  {"fontColor", "custom"},
                  {"fontR", 0.75},
                  {"fontG", 0.2},
                  {"fontB", 0.15}},
                 lineOfText(kGap, kNoticeSize, kBoldLine));
}

Story& Story::headline(const std::string& title, int size) {
    return place({{"type", "headline"}, {"content", title}, {"fontSize", size}},
                 lineOfText(kGap, size, kHeadlineLine));
}

Story& Story::iconHeadline(const char* icon, const std::string& title, int size) {
    const double height = size * kRegularLine;
    return place({{"type", icon}, {"content", title}, {"fontSize", size}, {"fontColor", "second"}},
                 {.gap = kWideGap, .above = height / 2, .below = height / 2, .advance = height});
}

Story& Story::subtitle(const std::string& text) {
    return place(
        {{"type", "text"}, {"content", text}, {"fontFace", "bold"}, {"fontSize", kSubtitleSize}},
        lineOfText(kTightGap, kSubtitleSize, kBoldLine));
}

Story& Story::markup(const std::string& words) {
    return place({{"type", "textCustom"}, {"content", words}, {"fontSize", kMarkupSize}},
                 lineOfText(kGap, kMarkupSize, kRegularLine));
}

Story& Story::caption(const std::string& text) {
    // An "extra" stands where its item number puts it. Where that is not just under the item
    // before, a "text" looks the same.
    const Extent extent = lineOfText(kWideGap, kExtraSize, kRegularLine);
    // The extra takes the next item number, so a space item before it would move it as well. With
    // three items placed and bottom_ at 87.8, extraY is 100 and the gap is 100 - 10 - 87.8 = 2.2.
    // That lies within 0 to 8, so the extra is used.
    const double extraY = kExtraPitch * (itemCount_ + 1);
    const double gap = extraY - extent.above - bottom_;
    if (gap < 0 || gap > extent.gap) {
        return place({{"type", "text"}, {"content", text}, {"fontSize", kExtraSize}}, extent);
    }
    append({{"type", "extra"}, {"content", text}});
    bottom_ = extraY + extent.below;
    return *this;
}

Story& Story::numbers(const Game& game, const Numbers& numbers) {
    std::string content = joinNumbers(game, numbers.main, "-");
    if (game.kind == Kind::Cards) {
        // Cards get no space item before them, and their content leaves out a bonus number.
        append({{"type", "card"}, {"content", content}});
        cursor_ += kCardHeight;
        bottom_ = kCardBottom;
        return *this;
    }
    if (numbers.bonus) content += "-" + std::to_string(*numbers.bonus) + "*";
    return place(
        {{"type", "ball"}, {"content", content}},
        {.gap = kGap, .above = kBallSize / 2, .below = kBallSize / 2, .advance = kBallSize});
}

Story& Story::rule() {
    return place({{"type", "line"}}, {.gap = kWideGap, .advance = kRuleAdvance});
}

Story& Story::button(const std::string& only) {
    return place({{"type", "1button"}, {"content", only}},
                 {.gap = kTightGap, .below = kButtonHeight, .advance = kButtonHeight});
}

Story& Story::buttons(const std::string& left, const std::string& right) {
    return place({{"type", "2button"}, {"content", left + "," + right}},
                 {.gap = kWideGap, .below = kButtonHeight, .advance = kButtonHeight});
}

nlohmann::json Story::finish() {
    moveDownTo(bottom_ + kBottomMargin);
    return story_;
}

Story::Extent Story::lineOfText(double gap, int size, double lineHeight) {
    return {.gap = gap, .above = size / 2.0, .below = size / 2.0, .advance = size * lineHeight};
}

Story& Story::place(nlohmann::json item, Extent extent) {
    moveDownTo(bottom_ + extent.gap + extent.above);
    append(std::move(item));
    // Must come before the cursor advances, because the extent is measured from where the item was
    // drawn.
    bottom_ = cursor_ + extent.below;
    cursor_ += extent.advance;
    return *this;
}

void Story::moveDownTo(double y) {
    // Spaces are whole numbers, and the cursor moves by the rounded amount to stay in step with
    // them. A target above the cursor adds nothing: the first notice asks for 10.5 while the
    // cursor starts at 25.
    const long space = std::lround(y - cursor_);
    if (space <= 0) return;
    append({{"type", "space"}, {"space", space}});
    cursor_ += space;
}

void Story::append(nlohmann::json item) {
    // Space items use up numbers too. The JSON object sorts its keys as text, "10" before "2", so
    // only the number tells the order.
    story_[std::to_string(++itemCount_)] = std::move(item);
}

}  // namespace drawpulse::sample_service
