#include <algorithm>

#include "tests/screens/settings/settings_driver.h"
#include "tests/support/loopback.h"
#include "tests/support/loopback_only.h"

namespace drawpulse {
namespace {

class PrivacyPageTest : public testing::Test, public SettingsDriver {
protected:
    void SetUp() override { startAtHome(); }
};

TEST_F(PrivacyPageTest, ShowsTheServicesPolicyInAViewThatSlidesWithTheMenuAndGoesWithThePage) {
    chooseFromMenu("Privacy Policy");
    EXPECT_EQ(page(), "privacy");
    EXPECT_TRUE(shows("Privacy Policy"));
    EXPECT_FALSE(platform().scenes.isLoaded("statePage"));
    const Ref view(webView());
    EXPECT_EQ(view->address(), "https://results.example/privacypolicy.html");

    openMenu();
    EXPECT_EQ(view->stageBounds().x, -250);
    openMenu();
    EXPECT_EQ(view->stageBounds().x, 0);

    tapImage("images/back.png");
    EXPECT_EQ(page(), "statePage");
    EXPECT_FALSE(view);
}

TEST_F(PrivacyPageTest, KeepsTheViewClearOfTheBanner) {
    const struct {
        double stored, live, belowBar, aboveBottom;
    } cases[] = {{0, 0, 0, 0}, {50, 0, 112.5, 0}, {50, 50, 57.5, 55}, {0, 50, 0, 55}};
    for (const auto& each : cases) {
        app().stored.changeAdSettings({.bannerHeight = each.stored});
        app().globalData.bannerHeight = each.live;
        chooseFromMenu("Privacy Policy");
        const Rect view = webView().stageBounds();
        EXPECT_NEAR(view.y, barBottom() + each.belowBar, 0.01);
        EXPECT_NEAR(view.bottom(), stage().height() - each.aboveBottom, 0.01);
    }
}

TEST(PrivacyPageOfARealService, ShowsThePolicyButFollowsTheServiceNowhereElse) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    Site service(std::make_unique<httplib::Server>(), servicePort());
    const std::string stranger = service.strangers().front();
    const std::string policy =
        "<body style='background: lime'><img src='/logo'><img src='" + stranger + "/logo'>";
    const std::string moved = stranger + "/policy";
    // Each case waits for the last address that the view tells of; the policy asks for it a
    // little after it has loaded.
    const struct {
        std::string page;
        Color shows;
        std::string told;
    } cases[] = {{policy + "<script>setTimeout(() => location.href = '/last', 500)</script>",
                  {0, 1, 0},
                  service.origin() + "/last"},
                 {"<meta http-equiv='refresh' content='0; url=" + moved + "'>", kWhite, moved},
                 {"<script>location.href = '" + moved + "'</script>", kWhite, moved}};
    service.serve("/last", "<body style='background: lime'>");

    for (const auto& each : cases) {
        service.serve("/privacypolicy.html", each.page);
        SettingsDriver phone({.realWebViews = true});
        phone.config.serviceUrl = service.origin();
        phone.startAtHome();
        phone.chooseFromMenu("Privacy Policy");
        ASSERT_TRUE(phone.eventually([&] {
            return std::ranges::count(phone.webRequests(), each.told) > 0;
        })) << each.page;
        phone.paint();
        EXPECT_TRUE(looksLike(phone.colorAt({195, 500}), each.shows)) << each.page;
    }
    EXPECT_THAT(service.askedOf("127.0.0.1"), testing::Contains("/logo"));
    EXPECT_THAT(service.askedOfStrangers(), testing::IsEmpty());
}

}  // namespace
}  // namespace drawpulse
