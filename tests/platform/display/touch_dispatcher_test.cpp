/*
 * Checks which nodes hear a touch, and in what order. Handlers write to a shared log, and their
 * result steers the touch: true takes it, false lets it go on to what lies behind. Tests stack
 * squares on the same spot, where the one added last is in front. They compare the whole log, so a
 * call too many fails like one too few.
 */
#include <gmock/gmock.h>

#include "platform/display/shape.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kSquare{100, 100, 100, 100};
constexpr Point kInside{150, 150};
constexpr Point kOutside{300, 300};

class TouchTest : public testing::Test {
protected:
    void note(const std::string& name, const Touch& touch) {
        // Indexed by the number of the phase, so the order here must match that of TouchPhase.
        constexpr const char* kPhases[] = {" began", " moved", " ended", " cancelled"};
        log.push_back(name + kPhases[static_cast<int>(touch.phase)]);
    }

    void logTouches(Node& node, const std::string& name, bool takes) {
        // The handler runs after this call has returned, so it needs its own copy of the name and
        // not the reference.
        node.onTouch([=, this](const Touch& touch) {
            note(name, touch);
            return takes;
        });
    }

    void logTaps(Node& node, const std::string& name) {
        node.onTap([=, this] {
            log.push_back(name);
            // False lets the tap go on, so one tap can log several nodes.
            return false;
        });
    }

    Shape& addSquare() { return page.add<Shape>(kSquare, kWhite); }

    Phone phone;
    Group& page = phone.stage().layer(Layer::Pages).add<Group>();
    std::vector<std::string> log;
};

TEST_F(TouchTest, GoesFromFrontToBackUntilOneTakesIt) {
    logTouches(addSquare(), "bottom", true);
    logTouches(addSquare(), "taker", true);
    Group& group = page.add<Group>();
    logTouches(group, "group", false);
    logTouches(group.add<Shape>(kSquare, kWhite), "child", false);

    phone.press(kInside);
    // A child hears the touch before its group. The square at the bottom hears nothing, because
    // the one in front of it took the touch.
    EXPECT_THAT(log, ElementsAre("child began", "group began", "taker began"));
}

TEST_F(TouchTest, PassesOverWhatIsUnseenDisabledClippedOrBlocked) {
    const auto add = [this](const std::string& name) -> Group& {
        Group& group = page.add<Group>();
        logTaps(group.add<Shape>(kSquare, kWhite), name);
        return group;
    };
    add("blocked");
    // The blocker's own child still hears the tap, but nothing behind the group does.
    add("blocker").blockInput();
    add("invisible").setVisible(false);
    add("transparent").setAlpha(0);
    add("disabled").setInputEnabled(false);
    // The clip ends at 120, so the tap at 150, 150 falls on the part cut away.
    add("clipped").setClip({0, 0, 120, 120});
    logTaps(page.add<HitArea>(kSquare), "hit area");

    phone.tap(kInside);
    EXPECT_THAT(log, ElementsAre("hit area", "blocker"));
}

TEST_F(TouchTest, AFingerThatStraysOrSlidesInIsNoTap) {
    logTaps(addSquare(), "tap");
    phone.press(kInside);
    // Straying 20 points spoils the tap for good, even though the finger returns before it lifts.
    phone.moveTo({170, 150});
    phone.moveTo(kInside);
    phone.release();
    // This drag is short enough for a tap, but it starts at x 98, outside the square that begins
    // at 100.
    phone.drag({98, 150}, {102, 150});
    EXPECT_THAT(log, IsEmpty());

    phone.drag(kInside, {153, 153});
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(TouchTest, TheFocusKeepsATouchUntilItIsInterrupted) {
    logTouches(page.add<Shape>(phone.stage().screen().area(), kWhite), "beneath", true);
    Shape& square = addSquare();
    square.onTouch([&](const Touch& touch) {
        // With the focus the square goes on hearing the touch at 300, 300, far outside its bounds.
        phone.stage().touches().focus(square);
        note("square", touch);
        return true;
    });
    phone.press(kInside);
    phone.moveTo(kOutside);
    // The finger is still down after this, but its next move and its release reach nobody. Only a
    // new press is heard again, by the shape beneath.
    phone.stage().touches().interrupt();
    phone.moveTo(kInside);
    phone.release();
    phone.press(kOutside);
    EXPECT_THAT(log,
                ElementsAre("square began", "square moved", "square cancelled", "beneath began"));
}

TEST_F(TouchTest, AHandlerMayRemoveEverythingAndItsSuccessorGetsNoneOfTheTouch) {
    logTouches(addSquare(), "removed", true);
    addSquare().onTouch([this](const Touch& touch) {
        // This removes the very node whose handler is running, along with the square behind it, so
        // returning false leaves nobody to pass the touch to. The new square must not hear the
        // release as a touch or a tap.
        page.removeChildren();
        Shape& successor = addSquare();
        logTouches(successor, "successor", true);
        logTaps(successor, "successor tapped");
        note("remover", touch);
        return false;
    });
    phone.tap(kInside);
    EXPECT_THAT(log, ElementsAre("remover began"));
}

}  // namespace
}  // namespace drawpulse
