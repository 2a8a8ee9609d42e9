#include "tests/screens/settings/settings_driver.h"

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

}  // namespace
}  // namespace drawpulse
