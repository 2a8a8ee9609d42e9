/*
 * Launches the app with the network under the test's control and follows it to its first page. A
 * launch asks for the list of states twice, first for a refresh and then for the start itself, so
 * the order in which a test answers or fails the two decides what it proves. Files stay on the
 * phone between starts, which lets a second start show what the first one saved.
 */
#include "platform/widgets/spinner.h"
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kTryAgain = "Tap to try again.";

TEST(StartUp, AFirstStartLeadsToAPickAndTheNextToThatState) {
    ShellDriver phone;
    phone.launch();
    EXPECT_THAT(phone.findAll<Spinner>(), SizeIs(1));
    EXPECT_TRUE(looksLike(phone.colorAt({100, 60}), kWhite));

    phone.network().finish(kAllStates);
    EXPECT_EQ(phone.page(), "") << "The first list is the refresh's.";
    phone.network().finish(kAllStates);
    EXPECT_EQ(phone.page(), "feed");
    EXPECT_THAT(phone.findAll<Spinner>(), IsEmpty());
    // One millisecond short of the 250 that the cross-fade takes.
    phone.advance(249ms);
    EXPECT_FALSE(phone.shows("Arizona")) << "The cross-fade is not over.";
    phone.advance(1ms);
    phone.tap("Arizona");
    phone.finishAll();

    phone.start();
    EXPECT_EQ(phone.page(), "statePage");
    EXPECT_TRUE(phone.shows("Arizona"));
}

// Having seen the list once is enough. The second start does not ask again but falls back to
// Maryland.
TEST(StartUp, WithoutAPickTheNextStartShowsMaryland) {
    ShellDriver phone;
    phone.start();
    EXPECT_EQ(phone.page(), "feed");
    phone.start();
    EXPECT_EQ(phone.page(), "statePage");
    EXPECT_TRUE(phone.shows("Maryland"));
}

// A stateID of the wrong type is looked up by the name, so "Arizona" still gives AZ. A name that
// is not a string leads to Maryland.
TEST(StartUp, TheHomePageDoesNotWaitForTheRefresh) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"stateName": "Arizona", "stateID": "AZ"})", "AZ"},
        {R"({"stateName": "Arizona", "stateID": []})", "AZ"},
        {R"({"stateName": 7})", "MD"},
    };
    for (const auto& [settings, stateID] : cases) {
        SCOPED_TRACE(settings);
        ShellDriver phone;
        phone.putFile("settings.json", settings);
        phone.launch();
        // Answers only the start's own request, the newer one, and leaves the refresh pending.
        phone.network().finishNewest(kAllStates, ShellDriver::threeStates());
        phone.settle();
        EXPECT_EQ(phone.page(), "statePage");
        EXPECT_EQ(phone.network().requests("statePage.php").back().query.at("stateID"), stateID);
    }
}

// A folder that is not empty needs a recursive removal, hence the nested pair beside the plain
// file.
TEST(StartUp, EmptiesTheCachesFolderOfItsFoldersToo) {
    ShellDriver phone;
    std::filesystem::create_directories(phone.folders().caches / "gone" / "inner");
    phone.putFile("101.rss", "[]", Folder::Caches);
    phone.launch();
    EXPECT_THAT(phone.platform().files.list(Folder::Caches), IsEmpty());
}

TEST(StartUp, AfterAFailureOnlyATapOrAResumeTriesAgain) {
    ShellDriver phone;
    phone.launch();
    phone.network().fail(kAllStates);
    EXPECT_THAT(phone.texts(), IsEmpty()) << "The refresh fails in silence.";
    phone.network().fail(kAllStates);
    EXPECT_THAT(phone.texts(), ElementsAre(kTryAgain, "TessaplexSDK", kDownloadFailed, "OK"));
    EXPECT_THAT(phone.findAll<Spinner>(), IsEmpty());
    phone.tap("OK");
    // A whole minute passes to show that no timer starts another attempt.
    phone.advance(60'000ms);
    EXPECT_EQ(phone.page(), "");
    EXPECT_THAT(phone.network().pending(), IsEmpty());

    // Both triggers at once. They are used while an attempt is running and again after success,
    // and must add no request in either case.
    const auto tapAndResume = [&phone] {
        phone.tap({100, 10});
        phone.resume();
    };
    phone.tap({100, 100});
    // A retry sends one request, not the two of a launch, so a single failure ends it below.
    EXPECT_THAT(phone.network().pending(), SizeIs(1));
    tapAndResume();
    EXPECT_THAT(phone.network().pending(), SizeIs(1)) << "One attempt at a time.";

    phone.network().fail(kAllStates);
    phone.tap("OK");
    phone.resume();
    phone.finishAll();
    EXPECT_EQ(phone.page(), "feed");
    tapAndResume();
    EXPECT_THAT(phone.network().pending(), IsEmpty());
}

TEST(StartUp, AfterAFailureTheEmptyScreenSaysThatATapTriesAgainUntilItDoes) {
    for (const bool byResume : {false, true}) {
        SCOPED_TRACE(byResume ? "resume" : "tap");
        ShellDriver phone;
        phone.launch();
        phone.network().fail(kAllStates);
        phone.network().fail(kAllStates);
        phone.tap("OK");
        EXPECT_THAT(phone.texts(), ElementsAre(kTryAgain));
        EXPECT_THAT(phone.placeOf(kTryAgain), isNear(phone.stage().center()));

        if (byResume) {
            phone.resume();
        } else {
            // Far from the text in the middle, since a tap anywhere should count.
            phone.tap({100, 700});
        }
        // The hint goes as soon as the attempt begins, before any answer.
        EXPECT_THAT(phone.texts(), IsEmpty());
        EXPECT_THAT(phone.network().pending(kAllStates), SizeIs(1));
        phone.finishAll();
        EXPECT_EQ(phone.page(), "feed");
        EXPECT_FALSE(phone.shows(kTryAgain));
    }
}

TEST(StartUp, ASingleStateEditionOpensOnItsOwnStateWhicheverListComesFirst) {
    for (const bool refreshIsLate : {false, true}) {
        SCOPED_TRACE(refreshIsLate);
        ShellDriver phone;
        phone.config.editionState = "Arizona";
        phone.launch();
        // Otherwise finishAll answers both lists, with the refresh not held back.
        if (refreshIsLate) phone.network().finishNewest(kAllStates, ShellDriver::threeStates());
        phone.finishAll();

        EXPECT_EQ(phone.page(), "statePage");
        EXPECT_TRUE(phone.shows("Arizona"));
        // 113 is Arizona's only game in the served list, so no other state's games were fetched.
        EXPECT_THAT(phone.asked("gameId"), ElementsAre("/lottery/gamepage.php?gameId=113"));
        EXPECT_EQ(phone.record("adSettings.json")["secondColorName"], "red");
        EXPECT_EQ(phone.ads().loads().at(0).unitId, "Arizona-android-banner");
    }
}

TEST(StartUp, LogsTheStateAndTheEditionOnlyInDebugMode) {
    ShellDriver phone({.device = {.os = Os::WindowsPhone}});
    phone.startAtHome();
    std::vector<std::string> lines = phone.console();
    // Keeps the first five lines. With fewer, resize pads with empty strings and the comparison
    // fails without reading past the end.
    lines.resize(5);
    EXPECT_THAT(lines, ElementsAre("theState Maryland", "Platform is: winphone", "SETTINGS STATE",
                                   "APP TYPE ALL", "APP TYPE ALL ELSE"));

    phone.config.debugMode = false;
    phone.start();
    phone.chooseFromMenu("Crab Cash");
    EXPECT_THAT(phone.console(), IsEmpty());
}

}  // namespace
}  // namespace drawpulse
