/*
 * Follows a page change through the wait page, the interstitial and the ad's close, on a clock
 * that the tests move by hand. The fixture leaves every test on the wait page with "Crab Cash" as
 * the target. Whether a later change waits depends on a count of changes, on the time since the
 * last ad and on a loaded ad, so the order of the calls in a test matters.
 */
#include "platform/widgets/list_view.h"
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::SizeIs;

constexpr const char* kInterstitial = "Placeholder interstitial";

/// Starts on the "Please Wait." page, on the way to the game "Crab Cash".
class InterstitialGateTest : public testing::Test {
protected:
    InterstitialGateTest() {
        phone.startWithAds();
        phone.tapEntry("Crab Cash");
    }

    // Not a mere query: each call is a page change of its own and moves the count on, so two calls
    // in a row can give different answers.
    bool leadsToTheWaitPage() {
        phone.tapEntry("Bay 5");
        return phone.page() == "pleaseWait";
    }

    ShellDriver phone;
};

TEST_F(InterstitialGateTest, WaitsASecondThenShowsTheAdAndGoesOnAtItsClose) {
    // A banner is put on the stage first, so that its absence once the interstitial is up means
    // something.
    phone.platform().ads.showBanner(300);
    EXPECT_TRUE(phone.shows("Settings"));
    EXPECT_EQ(phone.only<ListView>().stageBounds().y, phone.barHeight());
    EXPECT_THAT(phone.placeOf("Please Wait."), isNear(phone.stage().center()));
    phone.advance(499ms);
    EXPECT_TRUE(phone.shows("Please Wait."));
    phone.advance(500ms);
    EXPECT_TRUE(phone.shows("Please Wait.."));
    EXPECT_FALSE(phone.shows(kInterstitial));
    // 499 + 500 + 1 ms make the full second; one millisecond earlier the ad was still missing.
    phone.advance(1ms);
    EXPECT_TRUE(phone.shows(kInterstitial));
    EXPECT_EQ(phone.ads().bannerTop(), std::nullopt);

    phone.advance(5000ms);
    EXPECT_TRUE(phone.shows("Please Wait..."));
    // A resume while the ad is up counts as coming back from it and marks no reload. The one after
    // the close is an ordinary resume and sends a request.
    phone.resume();
    phone.tap("Close");
    EXPECT_EQ(phone.page(), "gamePage");
    EXPECT_TRUE(phone.shows("Crab Cash"));
    EXPECT_EQ(phone.ads().bannerTop(), phone.barHeight() + 50.0 / 8);
    EXPECT_TRUE(phone.ads().isInterstitialLoaded());
    EXPECT_THAT(phone.network().pending(), SizeIs(0)) << "Coming back from an ad reloads nothing.";
    phone.resume();
    EXPECT_THAT(phone.network().pending(), SizeIs(1));
}

TEST_F(InterstitialGateTest, TheNextAdNeedsMoreThanTwentyMinutesAndAnEvenCount) {
    phone.advance(1000ms);
    const std::time_t shown = phone.wallTime();
    phone.tap("Close");

    // The times count from the showing of the ad, not from each other. The change after 5000
    // seconds fails on an odd count. The next count is even, but 1200 seconds are exactly twenty
    // minutes and not more. At 1201 the count is odd once more, and only the last change meets
    // both conditions.
    const std::pair<std::time_t, bool> changes[] = {
        {5000, false}, {1200, false}, {1201, false}, {1201, true}};
    for (const auto& [secondsLater, waits] : changes) {
        // To the start of a second, so that the menu's slides end within it.
        phone.advance(1000ms - Duration(std::fmod(phone.platform().clock.now().count(), 1000)));
        phone.setWallTime(shown + secondsLater);
        EXPECT_EQ(leadsToTheWaitPage(), waits) << secondsLater;
    }
}

TEST_F(InterstitialGateTest, GoesOnWithoutAnAdThatHasGoneMeanwhile) {
    phone.ads().unloadInterstitial();
    phone.advance(1000ms);
    EXPECT_EQ(phone.page(), "gamePage");
    EXPECT_TRUE(phone.shows("Crab Cash"));

    // With an ad loaded again, the first call is refused by the odd count alone and the second
    // goes to the wait page.
    phone.ads().load(AdType::Interstitial, "");
    EXPECT_FALSE(leadsToTheWaitPage());
    EXPECT_TRUE(leadsToTheWaitPage()) << "No ad was shown, so no time need pass.";
}

TEST_F(InterstitialGateTest, TheBackButtonCancelsTheWaitAndCountsNothing) {
    phone.advance(600ms);
    phone.tapImage("images/back.png");
    // Runs well past the end of the second, to show that nothing left over from the cancelled wait
    // still fires.
    phone.advance(2000ms);
    EXPECT_EQ(phone.page(), "statePage");
    EXPECT_EQ(phone.ads().interstitialsShown(), 0);

    // Had the way back been counted, the count would be even here and this first change would
    // wait.
    EXPECT_FALSE(leadsToTheWaitPage());
    EXPECT_TRUE(leadsToTheWaitPage());
    EXPECT_TRUE(phone.shows("Please Wait."));
}

TEST_F(InterstitialGateTest, AnUngatedEntryOfItsMenuCancelsTheWait) {
    phone.tapEntry("Change Location");
    phone.advance(2000ms);
    EXPECT_EQ(phone.page(), "feed");
    EXPECT_EQ(phone.ads().interstitialsShown(), 0);
}

TEST_F(InterstitialGateTest, AGameOfItsMenuBringsTheAdAtOnceAndBecomesTheTarget) {
    phone.tapEntry("Bay 5");
    EXPECT_TRUE(phone.shows(kInterstitial));
    EXPECT_EQ(phone.page(), "pleaseWait");
    // The first wait still runs out beneath the ad and moves the page on. The close must then keep
    // the game chosen last and bring no second ad.
    phone.advance(1000ms);
    EXPECT_EQ(phone.page(), "gamePage");

    phone.tap("Close");
    EXPECT_EQ(phone.page(), "gamePage");
    EXPECT_TRUE(phone.shows("Bay 5"));
    EXPECT_EQ(phone.ads().interstitialsShown(), 1);
}

}  // namespace
}  // namespace drawpulse
