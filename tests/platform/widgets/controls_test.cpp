/*
 * Touches buttons, switches and a spinner on a simulated phone and checks both what they report
 * and what the screen shows. The fixture puts one group on the pages layer, and the tests add
 * their widgets to it. Switches made by addSwitch report into one shared list, in the order of
 * their calls and without saying which of them spoke.
 */
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "platform/widgets/spinner.h"
#include "platform/widgets/switch.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

class ControlsTest : public testing::Test {
protected:
    Switch& addSwitch(Group& group, Point at, Switch::Style style, bool isOn) {
        return group.add<Switch>(
            {.at = at, .style = style, .isOn = isOn, .onSwitch = [this](bool on) {
                 reported.push_back(on);
             }});
    }

    Phone phone;
    Group& page = phone.stage().layer(Layer::Pages).add<Group>();
    std::vector<bool> reported;
};

TEST_F(ControlsTest, AButtonShowsItsPressAndIsCancelledWhenLetGoBesideIt) {
    using enum TouchPhase;
    std::vector<TouchPhase> phases;
    page.add<Button>({.at = {100, 100},
                      .size = Size{20, 20},
                      .face = Button::ImageFace{"images/menu.png", "images/menuOver.png"},
                      .onEvent = [&](TouchPhase phase) { phases.push_back(phase); }});

    phone.press({114, 100});  // Beside the picture, yet within a finger's reach.
    EXPECT_TRUE(phone.findImage("images/menuOver.png"));
    phone.moveTo({200, 100});
    EXPECT_FALSE(phone.findImage("images/menuOver.png"));
    phone.release();
    // A touch that begins beside the button adds no phase, even though it ends on it. Began, Moved
    // and Cancelled come from the press before, Began and Ended from the tap after.
    phone.drag({200, 100}, {100, 100});
    phone.tapImage("images/menu.png");
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
}

TEST_F(ControlsTest, ASwitchFlipsWithEachTapHoweverQuick) {
    const Switch& onOff = addSwitch(page, {100, 100}, Switch::Style::OnOff, false);
    // The taps do not wait for the switch to settle, so each has to start from the state that the
    // last one set: from off to true, false, true.
    for (int tap = 0; tap < 3; ++tap) phone.tap({100, 100});
    phone.settle();
    EXPECT_THAT(reported, ElementsAre(true, false, true));
    EXPECT_TRUE(onOff.isOn());
    EXPECT_TRUE(looksLike(phone.colorAt({115, 100}), kWhite));
    EXPECT_FALSE(looksLike(phone.colorAt({85, 100}), kWhite));
}

TEST_F(ControlsTest, OneRadioOfAGroupIsOn) {
    const Switch& first = addSwitch(page, {100, 100}, Switch::Style::Radio, true);
    const Switch& second = addSwitch(page, {100, 150}, Switch::Style::Radio, false);
    const Switch& apart = addSwitch(page.add<Group>(), {100, 200}, Switch::Style::Radio, true);
    phone.tap({100, 150});
    phone.tap({100, 150});
    // The first radio goes off without a report, and a tap on one that is already on reports true
    // again. The radio in the inner group keeps its state.
    EXPECT_THAT(reported, ElementsAre(true, true));
    EXPECT_FALSE(first.isOn());
    EXPECT_TRUE(second.isOn());
    EXPECT_TRUE(apart.isOn());
}

TEST_F(ControlsTest, ASpinnerTurnsUntilItIsRemoved) {
    page.add<Spinner>({.at = {100, 100}}).start();
    // Takes care of the first picture, so that the paint after 100 ms has the turning as its
    // reason.
    phone.paint();
    phone.advance(100ms);
    EXPECT_TRUE(phone.paint());
    page.remove();
    // Removing the group must stop the spinner inside it, or its timer would still be found here.
    EXPECT_FALSE(phone.platform().clock.nextTimer());
}

}  // namespace
}  // namespace drawpulse
