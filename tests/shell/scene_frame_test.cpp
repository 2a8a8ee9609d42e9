/*
 * Starts the whole app on its home page and checks what surrounds a page's content: the bar's
 * icons, the stamp line, the space kept for a banner. Pages are changed through the menu or the
 * back button, and positions are read again after each change.
 */
#include "shell/scene_frame.h"

#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::ContainsRegex;
using testing::SizeIs;

TEST(SceneFrame, TheHomePageHasItsRefreshIconWhereOthersHaveTheBackButton) {
    ShellDriver phone;
    phone.startAtHome();
    EXPECT_FALSE(phone.findImage("images/back.png"));
    EXPECT_THAT(phone.placeOfImage("images/refresh.png"), isNear(Point{23, 45}));
    EXPECT_THAT(phone.placeOfImage("images/menu.png"), isNear(Point{390 - 33, 45}));
    EXPECT_THAT(phone.placeOf("Maryland"), isNear(Point{195, 45}));
    EXPECT_TRUE(looksLike(phone.colorAt({100, 30}), kAppBlue));

    phone.chooseFromMenu("Crab Cash");
    EXPECT_THAT(phone.placeOfImage("images/back.png"), isNear(Point{33, 45}));
    EXPECT_THAT(phone.placeOfImage("images/refresh.png"), isNear(Point{390 - 60, 45}));
    ASSERT_TRUE(phone.stamp());
    EXPECT_THAT(phone.stamp()->text(), ContainsRegex("../../.. ..:..:.. [AP]M$"));
    EXPECT_EQ(phone.stamp()->stageBounds().y, 70);
    EXPECT_EQ(phone.stamp()->stageBounds().bottom(), phone.barHeight());
}

TEST(SceneFrame, TheBandComesAtTheNextEntryAfterABannerHasLoaded) {
    ShellDriver phone;
    phone.ads().failLoads(AdType::Banner);
    phone.startAtHome();
    const double bar = phone.barHeight();
    // Looks the list up afresh at each call, since a page change brings another list into view.
    const auto list = [&phone] { return phone.only<ListView>().stageBounds(); };

    // A close measures the banner for this run only.
    phone.ads().inject({AdEvent::Phase::Closed, AdType::Interstitial});
    phone.platform().ads.hideBanner();
    EXPECT_THAT(list(), isNear(Rect{0, bar, 390, 844 - bar}));
    phone.chooseFromMenu("Maryland Overview");
    EXPECT_THAT(list(), isNear(Rect{0, bar, 390, 844 - bar - 55}));
    phone.chooseFromMenu("Crab Cash");
    EXPECT_THAT(list(), isNear(Rect{0, bar, 390, 844 - bar}));

    phone.ads().inject({AdEvent::Phase::Loaded, AdType::Banner});
    // The page in view keeps its layout when the banner arrives. Only going back moves the list
    // down, by 62.5.
    EXPECT_EQ(list().y, bar);
    phone.tapImage("images/back.png");
    EXPECT_THAT(list(), isNear(Rect{0, bar + 62.5, 390, 844 - bar - 62.5}));
}

// The press already changes the page, so the finger is lifted over the home page's refresh icon. A
// reload there would leave a request pending.
TEST(SceneFrame, TheBackButtonActsAsThePressBeginsAndItsReleaseDoesNothing) {
    ShellDriver phone;
    phone.startAtHome();
    phone.chooseFromMenu("Crab Cash");
    // On the spot of the home page's refresh icon.
    phone.press({23, 45});
    EXPECT_EQ(phone.page(), "statePage");
    phone.release();
    EXPECT_THAT(phone.network().pending(), SizeIs(0));
}

TEST(SceneFrame, TheRefreshIconReloadsOnceAndTurnsTwiceInASecond) {
    ShellDriver phone;
    phone.startAtHome();
    // The turn is applied to the image's parent, not to the image.
    const Node& icon = *phone.findImage("images/refresh.png")->parent();
    phone.tapImage("images/refresh.png");
    EXPECT_THAT(phone.network().pending("stateID=MD"), SizeIs(1));
    phone.advance(250ms);
    // The turn starts slowly: a quarter of the time gives 45, a sixteenth of 720, where an even
    // speed would give 180.
    EXPECT_NEAR(icon.rotation(), 45, 1e-6);
    phone.advance(750ms);
    EXPECT_EQ(icon.rotation(), 720);
}

}  // namespace
}  // namespace drawpulse
