/*
 * Checks how display nodes measure themselves, paint and ask for repainting, by reading bounds,
 * lifetimes and the colours of painted pixels. Each test builds its own tree under the fixture's
 * page group. Position, rotation, clip, alpha and visibility set on a group act on what is inside
 * it, so many tests change the parent and then look at the effect on its children.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "platform/display/shape.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0};

class DisplayTreeTest : public testing::Test {
protected:
    Phone phone{{.screen = {.size = {320, 480}, .scale = 2}}};
    Group& page = phone.stage().layer(Layer::Pages).add<Group>();
};

TEST_F(DisplayTreeTest, BoundsFollowAnchorsRotationAndClips) {
    Group& group = page.add<Group>(Point{100, 100});
    group.add<Shape>({.at = {10, 0}, .size = {20, 10}, .anchor = kTopLeft});
    group.add<Shape>({.at = {0, 50}, .size = {10, 10}}).setVisible(false);
    group.add<Group>(Point{500, 500});
    // The first shape covers x 110 to 130 and y 100 to 110. The second is centred on its place and
    // covers x 95 to 105 and y 145 to 155. Together they span 35 by 55. The invisible shape
    // counts, but the empty group at 500, 500 does not.
    EXPECT_EQ(group.bounds(), (Rect{95, 100, 35, 55}));

    group.setRotation(90);
    // A quarter turn carries what reached 55 below the group's origin to 55 left of it, and 100 -
    // 55 = 45. The old width of 35 becomes the height.
    EXPECT_NEAR(group.stageBounds().x, 45, 1e-9);
    EXPECT_NEAR(group.height(), 35, 1e-9);

    // Two full turns must measure exactly like none.
    group.setRotation(720);
    group.setClip({0, 0, 5, 5});
    EXPECT_EQ(group.bounds(), (Rect{100, 100, 5, 5}));
}

TEST_F(DisplayTreeTest, PaintsInOrderWithinClipsAndWithInheritedAlpha) {
    Shape& red = page.add<Shape>(Rect{0, 100, 100, 100}, kRed);
    Group& veil = page.add<Group>(Point{50, 100});
    veil.setClip({0, 0, 100, 50});
    veil.setAlpha(0.5);
    veil.add<Shape>(Rect{0, 0, 200, 200}, kWhite);

    // The clip lets the veil cover x 50 to 150 and y 100 to 150. Half of white over red gives 1,
    // 0.5, 0.5 here, while y 175 lies below the clip and stays red.
    EXPECT_TRUE(looksLike(phone.colorAt({75, 125}), {1, 0.5, 0.5}));
    EXPECT_TRUE(looksLike(phone.colorAt({75, 175}), kRed));
    page.bringToFront(red);
    EXPECT_TRUE(looksLike(phone.colorAt({75, 125}), kRed));
}

TEST_F(DisplayTreeTest, AMaskedGroupShowsLaterChanges) {
    auto& masked = page.add<MaskedGroup>(Point{100, 100}, "images/mask-80x80.png");
    Shape& shape = masked.add<Shape>({.size = {200, 200}});
    EXPECT_TRUE(looksLike(phone.colorAt({100, 100}), kWhite));
    // The shape alone would cover 0 to 200 both ways, so black at this spot is the mask's doing.
    EXPECT_TRUE(looksLike(phone.colorAt({60, 60}), kBlack));
    shape.setFill(kRed);
    EXPECT_TRUE(looksLike(phone.colorAt({100, 100}), kRed));
}

TEST_F(DisplayTreeTest, OnlyAChangeThatCanBeSeenAsksForAPaint) {
    Text& text = page.add<Text>({.text = "Seen"});
    Group& hidden = page.add<Group>();
    hidden.setVisible(false);
    EXPECT_TRUE(phone.paint());

    // The paint above settles what building the tree asked for. Setting a value that is already
    // set, or changing something inside a hidden group, must not ask for another.
    text.setText("Seen");
    text.setPosition({});
    hidden.add<Text>({.text = "Unseen"}).setX(5);
    phone.advance(1000ms);
    EXPECT_FALSE(phone.paint());

    text.setVisible(false);
    EXPECT_TRUE(phone.paint());
}

TEST_F(DisplayTreeTest, OddValuesSpoilNothingElse) {
    using Limits = std::numeric_limits<double>;
    for (const double odd : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), -1.0}) {
        Group& group = page.add<Group>(Point{odd, odd});
        group.add<Shape>({.size = {odd, odd}, .cornerRadius = odd, .stroke = {kRed, odd}});
        group.add<Line>(Point{odd, 0}, Point{0, odd}, kRed, odd);
        // These two bytes are not valid UTF-8.
        group.add<Text>({.text = "\xff\xfe", .size = odd, .width = odd});
        group.add<Image>({.file = "images/missing.png"}).scaleToHeight(odd);
        group.setRotation(odd);
        group.setAlpha(odd);
    }
    page.add<Shape>(Rect{100, 100, 10, 10}, kRed);
    // The odd children must not spread into the bounds of their parent, nor keep a sibling added
    // later from being painted.
    EXPECT_TRUE(std::isfinite(page.width()));
    EXPECT_TRUE(looksLike(phone.colorAt({105, 105}), kRed));
}

TEST_F(DisplayTreeTest, WhatIsAddedToARemovedGroupNeverComesAlive) {
    const Ref<Text> child = page.add<Text>({.text = "Before"});
    page.remove();
    // Removing twice is allowed. Afterwards add() still returns a node that can be used, but its
    // lifetime has ended from the start.
    page.remove();
    EXPECT_FALSE(child);
    EXPECT_TRUE(page.add<Group>().add<Text>({.text = "After"}).lifetime().hasEnded());
}

TEST_F(DisplayTreeTest, TheDriverReadsOnlyWhatIsInView) {
    page.add<Text>({.text = "Half on the screen", .at = {0, 100}});
    page.add<Text>({.text = "Off the screen", .at = {100, -100}});
    Group& faded = page.add<Group>();
    faded.add<Text>({.text = "Faded", .at = {100, 100}});
    faded.setAlpha(0);
    Group& clipped = page.add<Group>();
    clipped.add<Text>({.text = "Clipped", .at = {100, 100}});
    clipped.setClip({0, 0, 320, 50});

    EXPECT_THAT(phone.texts(), ElementsAre("Half on the screen"));
    // The text is centred on x 0, so its middle lies on the screen's edge. The place to tap must
    // come from the part in view.
    EXPECT_GT(phone.placeOf("Half on the screen").x, 0);
    // Tapping a text that is out of view throws, and the message names the texts that can be seen.
    EXPECT_THAT([&] { phone.tap("Faded"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Half on")));
}

}  // namespace
}  // namespace drawpulse
