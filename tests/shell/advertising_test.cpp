/*
 * Checks when the ads start, load and show, using the calls that the driver records. Configuration
 * and stored files are put in place before the app comes up, except in the last test, which
 * changes the file afterwards to see when it is read. The banner's stored height links one run to
 * the next: a run saves the height that was loaded, and the next one compares its own banner with
 * it.
 */
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Load = WatchedAds::Load;

constexpr const char* kTrackingPrompt = "Tracking prompt (placeholder)";

TEST(Advertising, TheBannerShowsOnlyAtTheHeightThatThePagesExpect) {
    // Heights match if they round to the same whole number: 50.4 and 49.6 both give 50, but 50.6
    // gives 51 and 50.4 gives 50. With no stored height, or with 0, the known height stays 0 even
    // though a banner has loaded. Otherwise it becomes the loaded one, shown or not.
    const struct {
        Json stored;
        double loaded;
        bool shown;
        double known;
    } cases[] = {{nullptr, 50, false, 0},
                 {50.4, 49.6, true, 49.6},
                 {50.6, 50.4, false, 50.4},
                 {50, 90, false, 90},
                 {0, 50, false, 0}};
    for (const auto& [stored, loaded, shown, known] : cases) {
        SCOPED_TRACE(stored.dump());
        ShellDriver phone;
        phone.putFile("adSettings.json", Json{{"bannerHeight", stored}}.dump());
        phone.ads().setBannerHeight(loaded);
        phone.launch();
        EXPECT_EQ(phone.shows("Placeholder banner"), shown);
        // The loaded height is saved in every case, so that the next run can expect it.
        EXPECT_EQ(phone.record("adSettings.json")["bannerHeight"], loaded);
        EXPECT_EQ(phone.app().globalData.bannerHeight, known);
    }
}

TEST(Advertising, FromTheSecondRunOnTheBannerStandsInTheBandOfEveryPage) {
    ShellDriver phone;
    phone.config.testMode = true;
    phone.startAtHome();
    EXPECT_THAT(phone.ads().starts(), ElementsAre(true));
    EXPECT_THAT(phone.ads().loads(),
                ElementsAre(Load{AdType::Banner, "Default-android-banner"},
                            Load{AdType::Interstitial, "Default-android-interstitial"}));
    // The first run has loaded a banner but had no stored height to match it, so nothing is on the
    // stage yet.
    EXPECT_EQ(phone.ads().bannerTop(), std::nullopt);

    phone.start();
    phone.chooseFromMenu("Crab Cash");
    ASSERT_TRUE(phone.stamp());
    // The banner's top lies 6.25 below the lower edge of the stamp.
    EXPECT_EQ(phone.ads().bannerTop(), phone.stamp()->stageBounds().bottom() + 50.0 / 8);
}

TEST(Advertising, ACloseWithoutATargetChangesNoPage) {
    ShellDriver phone;
    phone.start();
    // No page change is waiting for this ad, so its close has nothing to go on to.
    phone.ads().inject({AdEvent::Phase::Closed, AdType::Interstitial});
    EXPECT_EQ(phone.page(), "feed");
    EXPECT_TRUE(phone.shows("Arizona"));
    EXPECT_TRUE(phone.shows("Placeholder banner"));
}

TEST(Advertising, OnIosThePlugInStartsAgainOnceTrackingIsSettled) {
    // Either answer settles the matter, so both must lead to the second start and to a visible
    // banner.
    for (const char* answer : {"Allow", "Don't Allow"}) {
        ShellDriver phone({.device = {.os = Os::Ios, .isSimulator = true}});
        phone.start();
        EXPECT_THAT(phone.ads().starts(), ElementsAre(false));
        EXPECT_THAT(phone.ads().loads(),
                    ElementsAre(Load{AdType::Banner, "Default-ios-banner"},
                                Load{AdType::Interstitial, "Default-ios-interstitial"}));
        EXPECT_FALSE(phone.shows("Placeholder banner"));

        phone.tap(answer);
        EXPECT_THAT(phone.ads().starts(), SizeIs(2));
        EXPECT_TRUE(phone.shows("Placeholder banner")) << "The second load matches the first.";

        // After a restart the answer is already known, and the prompt must not come back.
        phone.start();
        EXPECT_THAT(phone.ads().starts(), SizeIs(2));
        EXPECT_FALSE(phone.shows(kTrackingPrompt));
    }
}

TEST(Advertising, AnEditionWithoutAdsStartsNoneAndAsksNothing) {
    ShellDriver phone({.device = {.os = Os::Ios}});
    phone.config.adsOn = false;
    phone.start();
    EXPECT_THAT(phone.ads().starts(), IsEmpty());
    EXPECT_FALSE(phone.shows(kTrackingPrompt));
}

TEST(Advertising, TheChooserAsksForConsentOnlyWhileTheEditionDoesAndNoAnswerIsStored) {
    // The question needs an explicit false in madeChoice: a file without the field does not bring
    // it up, and neither does an edition with showConsent off.
    const struct {
        bool showConsent;
        const char* adSettings;
        const char* overlay;
    } cases[] = {{true, R"({"madeChoice": false})", "privacyPolicy"},
                 {true, R"({"madeChoice": true})", ""},
                 {true, "{}", ""},
                 {false, R"({"madeChoice": false})", ""}};
    for (const auto& [showConsent, adSettings, overlay] : cases) {
        ShellDriver phone;
        phone.config.showConsent = showConsent;
        // launch() is used so that the file can still be replaced between the building of the
        // chooser and the moment when it asks, which comes with settle() below.
        phone.launch();
        phone.network().finishAll();
        // The chooser is built by now, and must not go by what the file held then.
        phone.putFile("adSettings.json", adSettings);
        phone.settle();
        EXPECT_EQ(phone.overlay(), overlay) << showConsent << adSettings;
    }
}

}  // namespace
}  // namespace drawpulse
