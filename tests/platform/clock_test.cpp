/*
 * Checks timers, posted calls, frame listeners and transitions against time that the tests move by
 * hand through a simulated phone. Callbacks are tied to a lifetime, either that of the fixture's
 * owner or that of a node on the page, and fall silent when it ends. Those that must not run carry
 * ADD_FAILURE, so a quiet run is the proof.
 */
#include <gmock/gmock.h>

#include "platform/display/transition.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

class ClockTest : public testing::Test {
protected:
    Phone phone;
    Clock& clock = phone.platform().clock;
    Group& node = phone.stage().layer(Layer::Pages).add<Group>();
    LifetimeOwner life;
};

TEST_F(ClockTest, TimersFireInOrderAtTheirTime) {
    std::vector<std::string> log;
    const auto note = [&](const std::string& what) {
        log.push_back(what + '@' + std::to_string(static_cast<int>(clock.now().count())));
    };
    clock.every(500ms, 2, life.lifetime(), [&](int firing) { note(std::to_string(firing)); });
    clock.after(500ms, life.lifetime(), [&] {
        clock.post(life.lifetime(), [&] { note("posted"); });
        note("after");
    });
    phone.advance(499ms);
    EXPECT_TRUE(log.empty());

    // One long step passes several due times, yet the log shows 500 and 1000, so a callback sees
    // the clock at its own due time and not at the step's end.
    phone.advance(2001ms);
    EXPECT_THAT(log, ElementsAre("1@500", "after@500", "posted@500", "2@1000"));
    // 499 + 2001 ms make 2.5 seconds, of which wall time counts the whole ones.
    EXPECT_EQ(clock.wallTime(), Phone::kFirstWallTime + 2);
}

TEST_F(ClockTest, NothingOutlastsItsOwnerEvenWithinOneFrame) {
    clock.after(10ms, node.lifetime(), [&] { node.remove(); });
    clock.after(10ms, node.lifetime(), [] { ADD_FAILURE() << "timer"; });
    clock.after(1000ms, node.lifetime(), [] { ADD_FAILURE() << "later timer"; });
    clock.animate(node.lifetime(), [] { ADD_FAILURE() << "animation"; });
    clock.eachFrame(node.lifetime(), [] { ADD_FAILURE() << "frame listener"; });
    transition(node, {.time = 5ms, .onComplete = [] { ADD_FAILURE() << "transition"; }});

    // 16 ms makes both 10 ms timers and the 5 ms transition due at once, so the first timer's
    // removal of the node must also silence what is due in the same frame.
    phone.stage().runFrame(16ms);
    EXPECT_FALSE(clock.isAnimating());
    EXPECT_FALSE(clock.nextTimer());
}

TEST_F(ClockTest, AFrameListenerSeesEveryEventButKeepsNothingAwake) {
    int frames = 0;
    clock.eachFrame(life.lifetime(), [&] { ++frames; });
    phone.resume();
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(clock.isAnimating());
}

TEST_F(ClockTest, ATransitionEndsExactlyOnItsTargetAndMayRemoveItsNode) {
    std::vector<Point> ends;
    node.setY(7);
    transition(node, {.time = 200ms, .x = 100, .alpha = 0, .onComplete = [&] {
                          node.remove();
                          // Read after remove(), so a node must stay readable until its callback
                          // returns. The transition names no y, which therefore keeps its 7.
                          ends.push_back(node.position());
                      }});
    phone.advance(50ms);
    EXPECT_DOUBLE_EQ(node.x(), 25);
    EXPECT_DOUBLE_EQ(node.alpha(), 0.75);

    phone.advance(500ms);
    EXPECT_THAT(ends, ElementsAre(Point{100, 7}));
}

TEST_F(ClockTest, ACancelledTransitionStaysWhereItGotTo) {
    Transition turn =
        transition(node, {.time = 1000ms, .rotation = 720, .onComplete = [] { ADD_FAILURE(); }});
    phone.advance(250ms);
    turn.cancel();
    phone.advance(1000ms);
    // 250 of 1000 ms is a quarter of 720 degrees. Cancelling neither jumps to the target nor calls
    // onComplete.
    EXPECT_DOUBLE_EQ(node.rotation(), 180);
}

}  // namespace
}  // namespace drawpulse
