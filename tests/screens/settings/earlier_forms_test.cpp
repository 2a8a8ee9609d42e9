/*
 * Opens pages and an overlay directly by name and checks what they show, store and request. The
 * fixture starts at home before each test, and enter() then opens a page with a game's parameters
 * and lets pending work finish. Two tests stand outside the fixture: one needs its own stored
 * state before the start, the other exercises shuffleTable alone.
 */
#include <map>
#include <set>

#include "platform/numbers.h"
#include "screens/settings/random_rows_page.h"
#include "shell/params.h"
#include "tests/screens/settings/settings_driver.h"

namespace drawpulse {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;
using testing::SizeIs;

// Deriving from the driver lets the tests call its methods unqualified. The bottom inset of 34
// comes back in the check of the list's lower edge.
class EarlierSettingsFormsTest : public testing::Test, public SettingsDriver {
protected:
    EarlierSettingsFormsTest() : SettingsDriver({.screen = {.bottomInset = 34}}) {}

    void SetUp() override { startAtHome(); }
    // The game name given here is the title that the privacy test looks for on the page.
    void enter(const std::string& page, const std::string& gameID = "7") {
        app().goToFresh(page, pageChange({.gameID = gameID, .gameName = "Our Policy"}));
        finishAll();
    }
    // Texts that do not read as a number are dropped. The rest keep the order of texts(), which
    // the test of the rows relies on when it cuts them into sixes.
    std::vector<int> numbers() const {
        std::vector<int> found;
        for (const std::string& text : texts()) {
            if (const auto number = readNumber(text)) found.push_back(static_cast<int>(*number));
        }
        return found;
    }
};

TEST_F(EarlierSettingsFormsTest, ThePrivacyPagesShowOtherSitesOverTheLastUpdatedLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"privacy copy", "https://maker.example/privacypolicy.html"},
        {"blank", "https://second.example/privacypolicy.html"},
    };
    for (const auto& [name, address] : cases) {
        enter(name);
        EXPECT_TRUE(shows("Our Policy"));
        EXPECT_EQ(webView().address(), address);
        EXPECT_NEAR(webView().stageBounds().y, 70 + 17, 0.01);

        openMenu();
        // The name is a const char*, so one side has to be a std::string; comparing two pointers
        // would compare addresses instead of characters.
        if (name == std::string("blank")) {
            EXPECT_FALSE(shows("Settings"));
        } else {
            EXPECT_LT(placeOf("Settings").y, placeOf("Change Location").y);
        }
        tap("Privacy Policy");
        settle();
        EXPECT_EQ(page(), "privacy");
    }
}

TEST_F(EarlierSettingsFormsTest, BlankReloadsItsGamesDocumentOnceForEachTrigger) {
    network().serve("gamepage.php", "[]");
    // The ID holds & and = so that the query check can tell whether it was escaped. Sent as it is,
    // it would split into gameId=7 and x=1 instead of arriving as one pair.
    enter("blank", "7&x=1");
    // Drops the requests made on entering, so that the three counted below belong to the image,
    // the tap near the top edge and the resume.
    network().clear();
    tapImage("images/refresh.png");
    tap(Point{200, 5});
    resume();
    finishAll();
    ASSERT_THAT(network().requests("/lottery/2.5/gamepage.php"), SizeIs(3));
    EXPECT_THAT(network().requests().front().query, ElementsAre(Pair("gameId", "7&x=1")));
    EXPECT_EQ(file("7&x=1.rss", Folder::Caches), "[]");

    // Used as a file name, this ID would lead out of the caches folder. A resume then sends no
    // request and leaves no reload marked for later.
    enter("blank", "../7");
    network().clear();
    resume();
    finishAll();
    EXPECT_THAT(network().requests(), SizeIs(0));
    EXPECT_FALSE(app().myApp.reloadTrue);
}

TEST_F(EarlierSettingsFormsTest, NoThanksLeavesAConsentThatTheBlankBarHasGiven) {
    // The order matters: the second round gives consent through the bar, so the third can show
    // that "No Thanks" does not take it back. The state before each round is read rather than
    // assumed.
    for (const bool byBar : {false, true, false}) {
        const bool hadConsent = stored().hasUserConsent;
        app().stored.changeAdSettings({.madeChoice = false});
        platform().scenes.showOverlay("privacyPolicy copy", overlayChange({}));
        settle();

        const Point noThanks = placeOf("No Thanks");
        // A tap 30 above the middle of "No Thanks" lands on the bar, which gives consent; both
        // places close the overlay and count as a choice.
        tap(Point{noThanks.x, noThanks.y - (byBar ? 30 : 0)});
        EXPECT_EQ(overlay(), "");
        EXPECT_EQ(stored().madeChoice, true);
        EXPECT_EQ(stored().hasUserConsent, byBar || hadConsent);
    }
}

TEST_F(EarlierSettingsFormsTest, EachControlOfTheBackupSavesItsOwnValuesAndLeadsToTheLivePage) {
    app().stored.saveSettings({.stateName = "Atlantis"});
    // Each step starts from what the one before it saved, so the steps cannot be reordered.
    // Control 0 is a toggle: the first step turns it on and the last turns it off, keeping
    // "radio1" from the third. Controls 1 and 2 exclude each other but leave control 0 as it is.
    const struct {
        std::size_t control;
        const char *first, *second, *colorSetting;
        std::vector<bool> states;
    } steps[] = {
        {0, "red", "green", "default", {true, false, false}},
        {1, "blue", "white", "radio2", {true, true, false}},
        {2, "blue", "darkBlue", "radio1", {true, false, true}},
        {0, "blue", "purple", "radio1", {false, false, true}},
    };
    enter("settingsBackup");
    for (const auto& step : steps) {
        tapSwitch(step.control);
        EXPECT_EQ(page(), "settings");
        EXPECT_EQ(stored().colors, (ColorScheme{namedColor(step.first), namedColor(step.second)}));
        EXPECT_EQ(stored().colorSetting, step.colorSetting);
        enter("settingsBackup");
        EXPECT_EQ(switchStates(), step.states);
    }

    // Only the first colour carries a mark here: blue and purple are stored, yet purple has none.
    // Picking pink replaces blue and keeps purple.
    EXPECT_THAT(checkMarks(), ElementsAre(swatch("blue")));
    tap(swatch("pink"));
    EXPECT_EQ(stored().colors, (ColorScheme{namedColor("pink"), namedColor("purple")}));

    enter("settingsBackup");
    tap("Change State");
    EXPECT_EQ(page(), "feed");
}

TEST(SettingsBackup, ShowsADueInterstitialWithoutThePleaseWaitPage) {
    SettingsDriver app;
    app.putFile("settings.json", R"({"stateName": "Maryland"})");
    app.start();
    app.advance(5000ms);
    app.app().goToFresh("settingsBackup");

    // The ad comes up over the page being left. The chosen page has to wait for the Closed event,
    // which is injected below.
    app.chooseFromMenu("Maryland Overview");
    EXPECT_EQ(app.ads().interstitialsShown(), 1);
    EXPECT_EQ(app.page(), "settingsBackup");
    app.ads().inject({AdEvent::Phase::Closed, AdType::Interstitial});
    EXPECT_EQ(app.page(), "statePage");
}

TEST_F(EarlierSettingsFormsTest, RandomRowsHoldSixDifferentNumbersThatDependOnTheStartTime) {
    const auto drawnAfterStartAt = [this](std::time_t time) {
        // The clock has to be set before the start, because the numbers depend on the time at
        // which the app starts.
        setWallTime(time);
        startAtHome();
        enter("randomGenerator2");
        return numbers();
    };
    const std::vector<int> drawn = drawnAfterStartAt(kFirstWallTime);
    ASSERT_THAT(drawn, AllOf(SizeIs(18), Each(AllOf(Ge(1), Le(48)))));
    // The 18 numbers are three rows of six. A set drops duplicates, so a size of 6 means that a
    // row repeats nothing, while different rows may share numbers.
    for (auto row = drawn.begin(); row != drawn.end(); row += 6) {
        EXPECT_THAT(std::set(row, row + 6), SizeIs(6));
    }
    EXPECT_TRUE(findImage("images/whiteBall.png"));
    EXPECT_EQ(drawnAfterStartAt(kFirstWallTime), drawn);
    EXPECT_NE(drawnAfterStartAt(kFirstWallTime + 1), drawn);
}

TEST_F(EarlierSettingsFormsTest, RandomRowsLeaveMoreRoomForTheBannerFromApiLevel29) {
    // An empty level stands for a device that reports none and is treated like 28. With the same
    // banner height of 50, level 29 raises the room from 55 to 105.
    const std::pair<std::optional<int>, double> cases[] = {{{}, 55}, {28, 55}, {29, 105}};
    for (const auto& [apiLevel, room] : cases) {
        app().globalData = {.bannerHeight = 50, .apiLevel = apiLevel};
        enter("randomGenerator2");
        const Rect list = findAll<ListView>().at(0)->stageBounds();
        EXPECT_NEAR(list.y, barBottom(), 0.01);
        EXPECT_NEAR(list.bottom(), stage().height() - 34 - room, 0.01);
    }
}

TEST(ShuffleTable, GivesEveryOrderAsOftenAsAnyOther) {
    // The fixed seed makes the counts repeatable. Three numbers have 6 orders, so 6000 shuffles
    // should give each about 1000 times, and the bounds allow 100 either way. Every round shuffles
    // a fresh table, so no result depends on the one before.
    std::mt19937 random(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> table{1, 2, 3};
        ++counts[shuffleTable(table, random)];
    }
    EXPECT_THAT(counts, AllOf(SizeIs(6), Each(Pair(testing::_, AllOf(Ge(900), Le(1100))))));

    // A table without elements must come back empty rather than fail.
    std::vector<int> empty;
    EXPECT_THAT(shuffleTable(empty, random), SizeIs(0));
}

}  // namespace
}  // namespace drawpulse
