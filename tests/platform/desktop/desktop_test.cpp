/*
 * Exercises the desktop's dialogs, ads, tracking prompt, status bar and screen capture through a
 * simulated phone. A hit area over the whole page and a key listener count the input that gets
 * past whatever lies on top, so an unchanged count shows that an overlay kept the input to itself.
 * Ad events collect in a list in the order they arrive. Ads and the tracking prompt do part of
 * their work in a later frame, which is why tests run one before they look.
 */
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "platform/widgets/spinner.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A phone whose page counts the input that reaches it.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        phone.stage().setBackground(kWhite);
        phone.stage()
            .layer(Layer::Pages)
            .add<HitArea>(phone.stage().screen().area())
            .onTouch(touchInPhase(TouchPhase::Ended, [this] { ++pageTouches; }));
        listenForKeys();
    }

    void listenForKeys() {
        // The returned count is nonzero and so marks the key as taken. With two listeners added,
        // one key press therefore raises the count by one and not by two.
        platform.events.key.add(life.lifetime(), [this](const KeyEvent&) { return ++pageKeys; });
    }

    void startAds() {
        platform.ads.start(false, life.lifetime(),
                           [this](const AdEvent& event) { adEvents.push_back(event.phase); });
        platform.ads.load(AdType::Interstitial, "unit");
    }

    Phone phone{{.screen = {.size = {320, 568}}}};
    Platform& platform = phone.platform();
    LifetimeOwner life;
    int pageTouches = 0;
    int pageKeys = 0;
    std::vector<AdEvent::Phase> adEvents;
};

TEST_F(DesktopTest, DialogsQueueUpAndKeepTouchesFromThePage) {
    // The finger is already down on the page when the first alert appears, so its release over the
    // alert must not count as a page touch either.
    phone.press({10, 100});
    platform.dialogs.showAlert({"First", "One"});
    platform.dialogs.showMailPopup("Hello");
    platform.dialogs.showAlert({"Third", "", "Okay"});
    phone.release();
    phone.tap({10, 100});
    EXPECT_THAT(phone.texts(), ElementsAre("First", "One", "OK"));

    phone.tap("OK");
    EXPECT_THAT(phone.texts(), ElementsAre("Mail popup (placeholder)", "Hello", "OK"));
    phone.tap("OK");
    phone.tap("Okay");
    EXPECT_THAT(phone.texts(), IsEmpty());
    EXPECT_EQ(pageTouches, 0);

    phone.tap({10, 100});
    EXPECT_EQ(pageTouches, 1);
}

TEST_F(DesktopTest, TheBackKeyClosesWhatIsOnTopAndGoesNoFurther) {
    startAds();
    phone.frame();
    platform.dialogs.showAlert({"Alert"});
    platform.ads.showInterstitial();
    // This listener is added after the alert and the ad are up, which shows that being the newest
    // does not get it the key ahead of them.
    listenForKeys();

    phone.key(kBackKey);
    EXPECT_FALSE(phone.shows("Alert"));
    EXPECT_TRUE(phone.shows("Close"));
    phone.key(kBackKey);
    EXPECT_FALSE(phone.shows("Close"));

    platform.dialogs.showAlert({"Closed while the key is held"});
    // The alert is open when the key goes down and gone when it comes up. Whoever got the press
    // owns the release too, so the page hears neither half.
    phone.key(kBackKey, KeyEvent::Phase::Down);
    phone.tap("OK");
    phone.key(kBackKey, KeyEvent::Phase::Up);
    EXPECT_EQ(pageKeys, 0);

    // Now the page gets the press, which counts once. The release that follows must not close an
    // alert that was raised in between.
    phone.key(kBackKey, KeyEvent::Phase::Down);
    platform.dialogs.showAlert({"Raised while the key is held"});
    phone.key(kBackKey, KeyEvent::Phase::Up);
    EXPECT_TRUE(phone.shows("OK"));
    EXPECT_EQ(pageKeys, 1);
}

TEST_F(DesktopTest, ALongMessageScrollsAndLeavesItsButtonInReach) {
    std::string message;
    while (message.size() < 3000) message += "Far too many words. ";
    platform.dialogs.showAlert({"Long", message});
    // Shrinking the screen while the alert is open makes it lay itself out again, and the button
    // must still be within reach.
    phone.resize({320, 480});

    // The wheel turns much further than the message is long, so once the scroll settles the text
    // rests at its end, with its last line above the button.
    phone.wheel({160, 240}, -10'000);
    phone.settle();
    const Rect words = phone.findText(message)->stageBounds();
    EXPECT_GT(words.x, 0);
    EXPECT_LT(words.bottom(), phone.placeOf("OK").y);
    phone.tap("OK");
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(DesktopTest, IndicatorAndStatusBarLetTouchesThroughAndTheBannerDoesNot) {
    platform.dialogs.setActivityIndicator(true);
    platform.ads.showBanner(100);
    // Of the four taps two reach the page: the one on the spinner and the one on the status bar at
    // y 10. The banner starts at y 100 and keeps those at 101 and 149.
    phone.tap(phone.placeOf(*phone.findAll<Spinner>().at(0)));
    phone.tap({160, 10});
    phone.tap({160, 101});
    phone.tap({160, 149});
    EXPECT_EQ(pageTouches, 2);

    platform.dialogs.setActivityIndicator(false);
    platform.ads.hideBanner();
    phone.tap({160, 125});
    EXPECT_EQ(pageTouches, 3);
    EXPECT_THAT(phone.findAll<Spinner>(), IsEmpty());
    // A hidden spinner must not leave a timer behind that would keep the clock busy.
    EXPECT_FALSE(platform.clock.nextTimer());

    // The status bar covers the rows up to 19, and row 20 is the first to show the page's white.
    EXPECT_FALSE(looksLike(phone.colorAt({160, 19}), kWhite));
    EXPECT_TRUE(looksLike(phone.colorAt({160, 20}), kWhite));
    platform.system.setStatusBar(StatusBar::Hidden);
    EXPECT_TRUE(looksLike(phone.colorAt({160, 19}), kWhite));
}

TEST_F(DesktopTest, AnInterstitialEndsInOneClosedEventWhetherLoadedOrNot) {
    using enum AdEvent::Phase;
    PlaceholderAds ads(platform.stage, platform.events);
    ads.start(false, life.lifetime(),
              [&](const AdEvent& event) { adEvents.push_back(event.phase); });
    ads.load(AdType::Interstitial, "unit");
    // Neither the start nor the load reports from within its own call; both events come with the
    // next frame.
    EXPECT_THAT(adEvents, IsEmpty());
    phone.frame();
    EXPECT_TRUE(ads.isInterstitialLoaded());

    ads.showInterstitial();
    // Showing the ad again while it is up adds no second Displayed or Closed event.
    ads.showInterstitial();
    phone.tap({10, 100});
    phone.tap("Close");
    EXPECT_THAT(adEvents, ElementsAre(Started, Loaded, Displayed, Closed));
    EXPECT_EQ(pageTouches, 0);
    EXPECT_FALSE(ads.isInterstitialLoaded());

    adEvents.clear();
    // The ad was used up by the first showing. Without a loaded one nothing appears, but the
    // caller still gets the Closed event it may be waiting for.
    ads.showInterstitial();
    phone.frame();
    EXPECT_THAT(adEvents, ElementsAre(Closed));
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(DesktopTest, TheDriverCanBendWhatTheAdPlugInSays) {
    using enum AdEvent::Phase;
    // The failure applies to banners alone, so the interstitial that startAds() asks for still
    // reports Loaded ahead of the banner's Failed.
    phone.ads().failLoads(AdType::Banner);
    phone.ads().setBannerHeight(90);
    startAds();
    platform.ads.load(AdType::Banner, "unit");
    phone.ads().inject({Clicked});
    phone.ads().unloadInterstitial();
    // The interstitial was unloaded just before, so this call leads straight to Closed, with no
    // Displayed.
    platform.ads.showInterstitial();
    phone.frame();
    EXPECT_THAT(adEvents, ElementsAre(Started, Loaded, Failed, Clicked, Closed));
    EXPECT_EQ(platform.ads.bannerHeight(), 90);
}

TEST_F(DesktopTest, TheTrackingPromptAsksOnceAndRemembers) {
    std::vector<TrackingStatus> answers;
    const auto request = [&] {
        // The platform is taken from the phone at each call and not from the fixture's reference,
        // because this also runs after the reboot.
        phone.platform().tracking.request(
            life.lifetime(), [&](TrackingStatus status) { answers.push_back(status); });
        phone.frame();
    };
    request();
    // A second request while the prompt is open gives neither a second prompt nor a second answer:
    // one tap leaves one entry in the list.
    request();
    EXPECT_EQ(platform.tracking.status(), TrackingStatus::NotDetermined);
    phone.tap("Allow");
    EXPECT_THAT(answers, ElementsAre(TrackingStatus::Authorized));
    EXPECT_THAT(phone.texts(), IsEmpty());

    phone.reboot();
    // The answer outlives the reboot, so this request is answered without a prompt.
    request();
    EXPECT_THAT(answers, ElementsAre(TrackingStatus::Authorized, TrackingStatus::Authorized));
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(DesktopTest, EachCaptureIsANewPictureOfTheWholeScreen) {
    platform.system.captureScreen();
    platform.system.captureScreen();
    EXPECT_TRUE(platform.stage.needsPaint());

    const auto photos = platform.files.list(Folder::Photos);
    // Two captures with no time between them must still get different file names, or the second
    // would replace the first.
    ASSERT_EQ(photos.size(), 2U);
    const auto picture = platform.stage.graphics().load(phone.folders().photos / photos[0].name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Size{320, 568}));
}

}  // namespace
}  // namespace drawpulse
