/*
 * Drives the app on a simulated phone through the list of states: a tap on a row, a tap on the
 * status bar or a pull on the list, and then the stored record, the requests sent and the page
 * shown. The fixture starts the app in its constructor, so its tests begin with the rows on
 * screen. Later downloads wait until a test finishes or fails them, and that order is often what
 * is tested. Time moves when a test advances or settles the phone.
 */
#include "shell/state_chooser.h"

#include <vector>

#include "platform/widgets/spinner.h"
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A tap here makes the chooser load its list again, from the cached file if it is there and
// otherwise from the network.
constexpr Point kStatusBar{100, 10};

/// Starts in the chooser.
class StateChooserTest : public testing::Test {
protected:
    StateChooserTest() { phone.start(); }

    // The file must be in place before the tap, because the tap is what has it read. No request is
    // sent, so there is nothing to answer.
    void reloadWith(const std::string& list) {
        phone.putFile("statesJsonArray.rss", list, Folder::Caches);
        phone.tap(kStatusBar);
    }

    // The rows already on screen stay, but the next load finds no file and has to ask the network.
    void forgetTheList() { phone.platform().files.remove("statesJsonArray.rss", Folder::Caches); }

    /// How many of fifty steps of 100 ms paint anything, after a paint of what is due now.
    int paintsOverFiveSeconds() {
        // This paint is not counted, as it may draw changes from before the call. A result of 0
        // then means that nothing moved by itself for 50 * 100 ms = 5 s.
        phone.paint();
        int paints = 0;
        for (int step = 0; step < 50; ++step) {
            phone.advance(100ms);
            paints += phone.paint() ? 1 : 0;
        }
        return paints;
    }

    /// Picks the state, lets its home page fail so as to stay, and tells which games were stored.
    std::vector<std::string> gamesStoredFor(const char* state) {
        // The pick is stored by the tap itself. Failing the page raises an alert, and OK closes
        // it, so the chooser is ready for another pick. Requests for games may go on waiting,
        // which is why the page is singled out by its address.
        phone.tap(state);
        phone.network().fail("statePage.php");
        phone.tap("OK");
        std::vector<std::string> names;
        const Json settings = phone.record("settings.json");
        EXPECT_EQ(settings["stateName"], state);
        for (const Json& game : settings["menuInfo"]) names.push_back(game["gamename"]);
        return names;
    }

    ShellDriver phone;
};

TEST_F(StateChooserTest, ListsTheStatesOfTheResourceListBelowTheBand) {
    EXPECT_THAT(phone.placeOf("Select A State"), isNear(Point{195, 45}));
    EXPECT_THAT(phone.only<ListView>().stageBounds(), isNear(Rect{0, 132.5, 390, 844 - 132.5}));
    EXPECT_THAT(phone.findText("California")->position(), isNear(Point{42, 30}));
    // California is the third row: two rows of 60 lie above it and its text sits 30 down its own,
    // so y is 132.5 + 120 + 30 = 282.5.
    EXPECT_DOUBLE_EQ(phone.placeOf("California").y, 132.5 + 2 * 60 + 30);
}

TEST_F(StateChooserTest, APickIsStoredAtOnceAndOnlyItsHomePageIsAwaited) {
    phone.network().clear();
    phone.tap("Arizona");
    // This second tap comes while the first pick's home page is still awaited. It changes neither
    // the record nor the requests checked below.
    phone.tap("Arkansas");
    EXPECT_EQ(phone.record("settings.json"), Json::parse(R"({
        "stateName": "Arizona", "stateID": "AZ", "stateNum": 1,
        "menuInfo": [{"gameId": "113", "gamename": "Desert Draw"}]})"));
    EXPECT_THAT(phone.asked(), ElementsAre("/lottery/2.5/gamepage.php?gameId=113",
                                           "/lottery/2.5/statePage.php?stateID=AZ"));
    EXPECT_EQ(phone.page(), "feed");

    // The game's file is still on its way here, yet the page changes.
    phone.network().finish("stateID=AZ", R"([{"1": {"type": "text", "content": "Results"}}])");
    EXPECT_EQ(phone.page(), "statePage");
    EXPECT_TRUE(phone.shows("Results"));
    // The late answer is stored although the chooser has already been left.
    phone.network().finish("gameId=113", "[113]");
    EXPECT_EQ(phone.file("113.rss", Folder::Caches), "[113]");
    EXPECT_THAT(phone.network().pending(), IsEmpty());
}

TEST_F(StateChooserTest, EachFailedDownloadAlertsAndTheUserMayPickAgain) {
    phone.tap("Arizona");
    // Two failures give two alerts, the second showing once the first is closed. Neither undoes
    // the stored pick.
    phone.network().fail("stateID=AZ");
    phone.network().fail("gameId=113");
    for (int alert = 0; alert < 2; ++alert) {
        EXPECT_TRUE(phone.shows(kDownloadFailed));
        phone.tap("OK");
    }
    EXPECT_EQ(phone.record("settings.json")["stateID"], "AZ");

    phone.tap("Arkansas");
    phone.finishAll();
    EXPECT_EQ(phone.page(), "statePage");
    EXPECT_TRUE(phone.shows("Arkansas"));
}

TEST_F(StateChooserTest, AStateNeverGetsTheGamesOfAnother) {
    // Arkansas is the second row and gets the games of the second entry, not those of the first
    // with the same name and id. Arizona finds its entry by id under another name. The third entry
    // stands where California does but has Arizona's id, so California gets no games.
    reloadWith(stateList({listedState("Arkansas", "AR", {{"1", "Misplaced"}}),
                          listedState("Arkansas", "AR", {{"2", "In place"}}),
                          listedState("Renamed", "AZ", {{"3", "By id"}})}));
    EXPECT_THAT(gamesStoredFor("Arizona"), ElementsAre("By id"));
    EXPECT_THAT(gamesStoredFor("Arkansas"), ElementsAre("In place"));
    EXPECT_THAT(gamesStoredFor("California"), IsEmpty());
    EXPECT_THAT(gamesStoredFor("Colorado"), IsEmpty());
}

TEST_F(StateChooserTest, AGameIdThatIsAPathIsPassedOver) {
    // An id also names the cached file, as 113 gives 113.rss, so one with a slash or backslash
    // could point out of the folder. Such ids send no request and raise no alert, and 101 is still
    // fetched.
    reloadWith(stateList({listedState(
        "Arizona", "AZ", {{"../documents/x", "Up"}, {"a\\b", "Down"}, {"101", "Plain"}})}));
    phone.network().clear();
    phone.tap("Arizona");
    phone.finishAll();
    EXPECT_THAT(phone.asked("gameId"), ElementsAre("/lottery/2.5/gamepage.php?gameId=101"));
    EXPECT_FALSE(phone.shows(kDownloadFailed));
    EXPECT_EQ(phone.page(), "statePage");
}

TEST_F(StateChooserTest, AListThatCannotBeReadLeavesTheRowsUsable) {
    // The games known from the earlier list outlast an unreadable one.
    reloadWith("<html>");
    EXPECT_THAT(gamesStoredFor("Arizona"), ElementsAre("Desert Draw"));

    // Without stored settings the next start leads to the chooser again. The bad answer has to be
    // set before it, since start() answers the downloads itself. Now no earlier list can help: the
    // rows are there, but without games.
    phone.app().stored.deleteSettings();
    phone.network().serve(kAllStates, "<html>");
    phone.start();
    EXPECT_THAT(gamesStoredFor("Arizona"), IsEmpty());
}

TEST_F(StateChooserTest, DownloadsTheListOnlyWhileItIsMissing) {
    phone.tap(kStatusBar);
    phone.resume();
    EXPECT_THAT(phone.network().pending(), IsEmpty());

    forgetTheList();
    changeState(phone.app());
    // With no file, opening the chooser has sent a request; fail() would throw if none were
    // waiting. After the failure the heading stands alone, until a tap on the status bar asks once
    // more.
    phone.network().fail(kAllStates);
    phone.tap("OK");
    EXPECT_THAT(phone.texts(), ElementsAre("Select A State"));
    phone.tap(kStatusBar);
    phone.network().finish(kAllStates);
    EXPECT_TRUE(phone.shows("Arizona"));
}

TEST_F(StateChooserTest, APullOfMoreThanSixtyReloadsWhenTheListIsBackAtItsTop) {
    forgetTheList();
    const ListView& list = phone.only<ListView>();
    // Moves the finger one point at a time until the list itself reports the position, so the test
    // need not know how far the content follows the finger. The bottom of the screen ends the loop
    // at the latest.
    const auto pullTo = [&](double position) {
        phone.press({200, 200});
        for (double y = 200; list.contentPosition() < position && y < 844; ++y) {
            phone.moveTo({200, y});
        }
        // The finger rests before it lets go, so that the release is no fling.
        phone.advance(200ms);
        const Spinner& spinner = phone.only<Spinner>();
        EXPECT_TRUE(spinner.isTurning());
        EXPECT_GT(spinner.stageBounds().y, list.stageBounds().y) << "It lies beneath the list,";
        // A row's text sits at its middle, so 30 less is the row's upper edge.
        EXPECT_LT(spinner.stageBounds().bottom(), phone.placeOf("Arizona").y - 30)
            << "where the pull uncovers it.";
        phone.release();
        EXPECT_THAT(phone.network().pending(), IsEmpty());
    };
    // 59 and 61 lie on either side of the limit of 60. After 59 the spinner goes at the release;
    // after 61 it turns until the list is back at its top, and then one request is sent.
    pullTo(59);
    EXPECT_THAT(phone.findAll<Spinner>(), IsEmpty());
    phone.settle();
    EXPECT_THAT(phone.network().pending(), IsEmpty());

    pullTo(61);
    phone.advance(100ms);
    EXPECT_TRUE(phone.only<Spinner>().isTurning()) << "The reload is still to come.";
    phone.settle();
    EXPECT_THAT(phone.network().pending(kAllStates), SizeIs(1));
    EXPECT_THAT(phone.findAll<Spinner>(), IsEmpty());
}

TEST_F(StateChooserTest, AfterATouchThatFiresNoReloadNothingTurnsOrPaints) {
    struct Stroke {
        const char* what;
        /// The heights that the finger passes, a frame apart.
        std::vector<double> path;
        bool letsGoWhileMoving = false;
    };
    // The first pull covers just 40. The last goes 100 down, from 400 to 500, but ends above its
    // start: the release decides, not the farthest point.
    const Stroke strokes[] = {
        {"a short pull", {400, 420, 440}},
        {"a push", {400, 350, 300}},
        {"a fling", {400, 300, 200}, true},
        {"a long pull pushed back", {400, 450, 500, 400, 300}},
    };
    phone.network().clear();
    for (const Stroke& stroke : strokes) {
        SCOPED_TRACE(stroke.what);
        phone.press({200, stroke.path.front()});
        for (const double y : stroke.path) {
            phone.advance(Phone::kFrameTime);
            phone.moveTo({200, y});
        }
        if (!stroke.letsGoWhileMoving) phone.advance(200ms);
        EXPECT_TRUE(phone.only<Spinner>().isTurning());
        phone.release();
        phone.settle();
        // A spinner or spring left running out of sight would still paint, and so be counted here.
        EXPECT_EQ(paintsOverFiveSeconds(), 0);
        EXPECT_THAT(phone.findAll<Spinner>(), IsEmpty());
        EXPECT_THAT(phone.asked(), IsEmpty());
        EXPECT_EQ(phone.page(), "feed");
    }
}

TEST_F(StateChooserTest, AListThatArrivesWhileAPullSpringsBackStopsTheSpinner) {
    forgetTheList();
    phone.tap(kStatusBar);
    ASSERT_THAT(phone.network().pending(kAllStates), SizeIs(1));
    const ListView& list = phone.only<ListView>();
    phone.press({200, 200});
    // 80 is past the limit of 60, so this release has a reload to come.
    for (double y = 200; list.contentPosition() < 80; ++y) phone.moveTo({200, y});
    phone.advance(200ms);
    phone.release();
    // After 50 ms the list is still springing back, which the two assertions make sure of before
    // the answer arrives.
    phone.advance(50ms);
    ASSERT_GT(list.contentPosition(), 0);
    ASSERT_TRUE(phone.only<Spinner>().isTurning());

    phone.network().finish(kAllStates);
    EXPECT_EQ(paintsOverFiveSeconds(), 0);
    EXPECT_THAT(phone.findAll<Spinner>(), IsEmpty());
    EXPECT_EQ(list.contentPosition(), 0);
    EXPECT_TRUE(phone.shows("Arizona"));
    // The pull's own reload asks for nothing more, as the list has come meanwhile.
    EXPECT_THAT(phone.network().pending(), IsEmpty());
}

TEST(StateChooser, CutsANameThatIsTooLongForTheScreen) {
    // Both names start with ten letters that fit into this width. California ends there, while
    // Connecticut has an eleventh and is cut.
    ShellDriver phone({.screen = {.size = {143, 600}}});
    phone.start();
    EXPECT_TRUE(phone.shows("California"));
    EXPECT_TRUE(phone.shows("Connecticu..."));
}

}  // namespace
}  // namespace drawpulse
