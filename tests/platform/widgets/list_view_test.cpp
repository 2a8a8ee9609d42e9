/*
 * Drags, flings, wheels and refills a list of rows on a simulated phone and checks its position,
 * its events and how often its rows are drawn. The list asks render for a row's content when the
 * row comes into view. Touches on rows, presses of their buttons and the scroll events that matter
 * here all go through note into one log, so that their order can be compared. A test may set a
 * reaction that runs with each note, to change or remove the list from inside its own callbacks.
 */
#include "platform/widgets/list_view.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "tests/support/phone.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts the times that its row is drawn, rather than copied.
class DrawCounter : public Node {
public:
    DrawCounter(Stage& stage, int& draws) : Node(stage, {}), draws_(draws) {}
    // One unit in size, so that the counter has an area to be drawn.
    std::optional<Rect> extent() const override { return Rect{0, 0, 1, 1}; }
    void draw(const PaintContext& /*context*/) const override { ++draws_; }

private:
    int& draws_;
};

/// Rows 100 high in a list from y 100 to y 500, each with a text at the left and a button.
class ListViewTest : public testing::Test {
protected:
    ListViewTest() { fill(100); }

    void fill(int rows, const PressColors& rowColor = RowOptions{}.rowColor) {
        list.deleteAllRows();
        for (int row = 0; row < rows; ++row) list.insertRow({.height = 100, .rowColor = rowColor});
    }

    void render(Row& row) {
        const std::string number = std::to_string(row.index());
        row.add<Text>({.text = "Row " + number, .at = {50, 50}});
        row.add<Button>({.at = {250, 50},
                         .label = "Button " + number,
                         .onEvent = inPhase(TouchPhase::Ended, [this] { note("button"); })});
        // The counter keeps a reference to its map entry, which a std::map leaves in place when
        // others are added. A row that is rendered anew goes on counting in the same entry.
        row.add<DrawCounter>(rowDraws[row.index()]);
    }

    void onScroll(const ScrollEvent& event) {
        if (event.kind == ScrollEvent::Kind::TopLimit) note("top");
        if (event.kind == ScrollEvent::Kind::BottomLimit) note("bottom");
        // Off unless a test asks for it, as any drag would otherwise add an entry.
        if (event.kind == ScrollEvent::Kind::Ended && notesLettingGo) note("let go");
    }

    void note(const std::string& what) {
        log.push_back(what);
        // Comes last, since it may remove the list that is calling. Unlike the log entry it is
        // optional, and it stays set for later notes.
        if (reaction) reaction();
    }

    Phone phone;
    std::map<std::size_t, int> rowDraws;
    std::vector<std::string> log;
    std::function<void()> reaction;
    bool notesLettingGo = false;
    Group& page = phone.stage().layer(Layer::Pages).add<Group>();
    // The frame shows four rows of 100. The padding counts as content: six rows make 630, so the
    // lowest position is 400 - 630 = -230.
    ListView& list = page.add<ListView>(
        {.frame = {0, 100, 320, 400},
         .bottomPadding = 30,
         .onRowRender = [this](Row& row) { render(row); },
         .onRowTouch =
             [this](std::size_t index, RowPhase phase) {
                 note((phase == RowPhase::Press ? "press " : "release ") + std::to_string(index));
             },
         .onScroll = [this](const ScrollEvent& event) { onScroll(event); }});
};

TEST_F(ListViewTest, FollowsADragAndHoldsOnlyTheRowsInView) {
    EXPECT_EQ(list.content().children().size(), 4U);
    phone.drag({50, 450}, {50, 200});
    phone.settle();
    EXPECT_EQ(list.contentPosition(), -250);
    // At -250 the view covers 250 to 650 of the content, which touches rows 2 to 6. The text of
    // row 3 lies at 100 - 250 + 300 + 50 = 200.
    EXPECT_EQ(list.content().children().size(), 5U);
    EXPECT_EQ(phone.placeOf("Row 3"), (Point{50, 200}));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ListViewTest, TellsTapsRestsButtonsAndDragsApart) {
    phone.tap("Row 1");
    phone.tap("Button 1");
    // A quick tap gives a release without a press; a finger that rests for 200 ms gives the press
    // and the pressed colour first. Row 2 covers y 300 to 400, hence the look at 350.
    phone.press(phone.placeOf("Row 2"));
    phone.advance(200ms);
    EXPECT_TRUE(looksLike(phone.colorAt({5, 350}), RowOptions{}.rowColor.over));
    phone.release();
    EXPECT_TRUE(looksLike(phone.colorAt({5, 350}), kWhite));

    // The drag begins on a button, but once it scrolls the list the button is not pressed.
    phone.drag(phone.placeOf("Button 3"), {250, 350});
    EXPECT_EQ(list.contentPosition(), -100);
    EXPECT_THAT(log, ElementsAre("release 1", "button", "press 2", "release 2"));
}

TEST_F(ListViewTest, ScrollsBeneathANodeThatLetsTheTouchPassButNotOneThatTakesIt) {
    bool takes = true;
    // Lies above the list, as it was added later, and covers it fully.
    page.add<HitArea>(list.bounds()).onTouch([&](const Touch&) { return takes; });
    phone.drag({50, 450}, {50, 350});
    EXPECT_EQ(list.contentPosition(), 0);

    takes = false;
    phone.drag({50, 450}, {50, 350});
    EXPECT_EQ(list.contentPosition(), -100);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ListViewTest, AFlingRunsOnAndTheTouchThatStopsItIsNoTap) {
    phone.fling({50, 450}, {50, 250});
    phone.advance(200ms);
    const double caughtAt = list.contentPosition();
    EXPECT_LT(caughtAt, -400);

    // Stops the list where it was caught, and no "release" is noted for the row beneath.
    phone.tap({50, 300});
    phone.settle();
    EXPECT_EQ(list.contentPosition(), caughtAt);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ListViewTest, SpringsBackToEitherLimitAndSaysSoOnce) {
    fill(6);
    phone.drag({50, 150}, {50, 220});
    // The content follows the finger past the limit by the full 70. The event comes with the
    // springing back, not while the finger holds it there.
    EXPECT_EQ(list.contentPosition(), 70);
    EXPECT_THAT(log, IsEmpty());
    phone.settle();
    EXPECT_EQ(list.contentPosition(), 0);

    phone.fling({50, 450}, {50, 250});
    phone.settle();
    EXPECT_EQ(list.contentPosition(), 400 - 630);
    EXPECT_THAT(log, ElementsAre("top", "bottom"));
}

TEST_F(ListViewTest, WheelStepsAddUpAndStopAtTheLimit) {
    phone.wheel({50, 300}, -60);
    phone.wheel({50, 300}, -60);
    phone.settle();
    EXPECT_EQ(list.contentPosition(), -120);
    // From -120 this would lead to 380. The wheel stops at 0 instead of overshooting, so there is
    // no limit event either.
    phone.wheel({50, 300}, 500);
    phone.settle();
    EXPECT_EQ(list.contentPosition(), 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ListViewTest, MayBeRefilledUnderTheFingerAndInFlight) {
    phone.press(phone.placeOf("Row 1"));
    // The pressed row is gone, and its press goes with it: neither the wait nor the release may
    // reach the new row in its place.
    fill(50);
    phone.advance(200ms);
    phone.release();
    EXPECT_THAT(log, IsEmpty());

    phone.fling({50, 450}, {50, 150});
    phone.advance(100ms);
    // One row and the padding make 130, less than the 400 of the frame, so the flight must end at
    // 0.
    fill(1);
    phone.settle();
    EXPECT_THAT(phone.texts(), ElementsAre("Row 0", "Button 0"));
    EXPECT_EQ(list.contentPosition(), 0);
}

TEST_F(ListViewTest, MayBeRemovedFromItsOwnLimitEvent) {
    reaction = [this] { page.remove(); };
    phone.drag({50, 150}, {50, 300});
    // The list is removed while it is still springing back, and nothing may be noted after that.
    phone.settle();
    EXPECT_THAT(log, ElementsAre("top"));
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(ListViewTest, MayBeRemovedFromItsOwnRowPress) {
    reaction = [this] { page.remove(); };
    phone.press({50, 150});
    // The rest turns into "press 0", whose reaction removes the page. The move and the release
    // that follow find no row, so no "release 0" appears.
    phone.advance(200ms);
    phone.moveTo({50, 300});
    phone.release();
    EXPECT_THAT(log, ElementsAre("press 0"));
}

TEST_F(ListViewTest, CopesWithOddRowHeights) {
    list.deleteAllRows();
    // Zero, negative and undefined heights take up no room, so rows 0 to 2 are not rendered though
    // they keep their numbers. Row 3 ends at y 200, and the endless row 4 fills the rest, which is
    // why its grey is found at 450.
    for (const double height : {0.0, -5.0, std::nan(""), 100.0, HUGE_VAL}) {
        list.insertRow({.height = height, .rowColor = {grey(0.5)}});
    }
    EXPECT_THAT(phone.texts(), ElementsAre("Row 3", "Button 3", "Row 4", "Button 4"));
    EXPECT_TRUE(looksLike(phone.colorAt({5, 450}), grey(0.5)));
}

TEST_F(ListViewTest, SaysThatTheFingerHasLetGoBeforeTheContentSpringsBack) {
    notesLettingGo = true;
    phone.drag({50, 150}, {50, 220});
    // Already there before any time is given to the springing back, whose "top" follows.
    EXPECT_THAT(log, ElementsAre("let go"));
    phone.settle();
    EXPECT_THAT(log, ElementsAre("let go", "top"));
}

std::string screenshotOf(const Phone& phone) {
    const TemporaryFolder folder;
    phone.screenshot(folder.path() / "screen.png");
    std::ostringstream bytes;
    // The file is read before the folder goes out of scope. Binary mode keeps its bytes as they
    // are, for an exact comparison.
    bytes << std::ifstream(folder.path() / "screen.png", std::ios::binary).rdbuf();
    return bytes.str();
}

TEST_F(ListViewTest, RecordsARowWhenItIsDrawnAgainAndLetsGoOfItsPixelsOnceStill) {
    const auto drawsOfTheFirstRows = [this] {
        return std::vector{rowDraws[0], rowDraws[1], rowDraws[2], rowDraws[3]};
    };
    const auto moveAndBack = [this] {
        // The two steps cancel out, so the screen can be compared with the earlier picture
        // afterwards. Each is painted, so a row that kept no pixels would be drawn twice.
        for (const double distance : {-0.5, 0.5}) {
            phone.wheel({50, 300}, distance);
            phone.advance(100ms);
            phone.paint();
        }
    };
    // Off whole pixels, a row drawn straight must still land where its recording does.
    page.setY(0.4);
    const std::string before = screenshotOf(phone);
    EXPECT_THAT(drawsOfTheFirstRows(), ElementsAre(1, 1, 1, 1)) << "drawn straight";

    moveAndBack();
    // The first paint after the move draws each row once more and records it; the second copies
    // the recording. That makes 1 + 1 = 2, not 3.
    EXPECT_THAT(drawsOfTheFirstRows(), ElementsAre(2, 2, 2, 2)) << "recorded as drawn again";
    EXPECT_EQ(screenshotOf(phone), before) << "recorded as it was drawn straight";
    phone.advance(600ms);
    moveAndBack();
    EXPECT_THAT(drawsOfTheFirstRows(), ElementsAre(2, 2, 2, 2)) << "moved on its kept pixels";

    // A rest of 600 ms left the recordings in place, but after 1100 ms they are gone, and the next
    // move costs one more drawing.
    phone.advance(1100ms);
    moveAndBack();
    EXPECT_THAT(drawsOfTheFirstRows(), ElementsAre(3, 3, 3, 3)) << "recorded again once still";
    EXPECT_EQ(screenshotOf(phone), before);
}

TEST_F(ListViewTest, RecordsARowAtOnceWhereDrawingItStraightWouldLookOtherwise) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        PressColors rowColor = RowOptions{}.rowColor;
    };
    const std::vector<Case> cases = {
        {"fading", [this] { page.setAlpha(0.5); }},
        {"turned", [this] { page.setRotation(10); }},
        {"not opaque", [] {}, {Color{1, 1, 1, 0.5}}},
    };
    for (const Case& each : cases) {
        // The cases share one page, so what the last one set is undone first.
        page.setAlpha(1);
        page.setRotation(0);
        each.setUp();
        // The old rows' counters refer to the entries erased here, so nothing may be drawn until
        // fill has replaced those rows.
        rowDraws.clear();
        fill(10, each.rowColor);
        phone.paint();
        phone.wheel({50, 300}, -0.5);
        phone.advance(100ms);
        phone.paint();
        // The first paint has already made the recording, and the paint after the move copies it.
        // Opaque rows, upright and not faded, would stand at 2 here.
        EXPECT_EQ(rowDraws[0], 1) << each.what;
        EXPECT_EQ(rowDraws[1], 1) << each.what;
    }
}

}  // namespace
}  // namespace drawpulse
