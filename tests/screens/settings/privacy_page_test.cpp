/*
 * Checks the privacy policy page at two levels. With a recording web view it checks the address,
 * the place and the lifetime of the view; with real web views and a local server it checks what
 * the policy's document can do by itself. Every test reaches the page through the menu from home.
 * The last one judges by what the server was asked, so each of its cases begins by clearing that
 * record.
 */
#include <algorithm>

#include "tests/screens/settings/settings_driver.h"
#include "tests/support/loopback.h"
#include "tests/support/loopback_only.h"
#include "tests/support/service_port.h"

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
    // The Ref turns false once the view is destroyed, so the last check can ask whether it still
    // exists without touching a dead object.
    const Ref view(webView());
    EXPECT_EQ(view->address(), "https://results.example/privacypolicy.html");
    EXPECT_TRUE(view->loadsOnce());

    openMenu();
    EXPECT_EQ(view->stageBounds().x, -250);
    // The same call closes the menu again, which must bring the view back from -250 to 0.
    openMenu();
    EXPECT_EQ(view->stageBounds().x, 0);

    tapImage("images/back.png");
    EXPECT_EQ(page(), "statePage");
    EXPECT_FALSE(view);
}

TEST_F(PrivacyPageTest, KeepsTheViewClearOfTheBanner) {
    // The lower edge follows the live height alone: a live 50 leaves 55 free. The upper edge
    // follows the stored height, and a live banner takes those 55 off again: 112.5 - 55 = 57.5.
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

TEST(PrivacyPageOfARealService, LoadsThePolicyOnceAndMovesOnlyOnATap) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    Site service(std::make_unique<httplib::Server>(), servicePort());
    const std::string stranger = service.strangers().front();
    // A lime policy, a link over all of it, and a request for /last a second after it has
    // loaded, when whatever it does by itself has long been done.
    const std::string policy =
        "<body style='margin: 0; background: lime'><img src='/logo'><img src='" + stranger +
        "/logo'><a href='/tapped' style='display: block; height: 2000px'></a>"
        "<script>setTimeout(() => fetch('/last'), 1000)</script>";
    service.serve("/moved-policy", policy);
    service.serve("/tapped", "<body style='background: blue'><script>fetch('/last')</script>");
    // With nothing after the 0, the refresh reloads the same page; with a url part it leads to
    // another one.
    const auto refreshTo = [](const std::string& target) {
        return "<meta http-equiv='refresh' content='0" + target + "'>";
    };
    // What the policy does by itself, after all that it shows.
    const std::string movesByItself[] = {
        refreshTo(""),
        refreshTo("; url=/elsewhere"),
        refreshTo("; url=" + stranger + "/policy"),
        "<script>location.href = '/elsewhere'</script>",
        "<script>setTimeout(() => location.href = '/elsewhere', 300)</script>",
        "<script>location.href = 'https://policies.example/policy'</script>",
    };

    // The colour on the screen tells which document shows: lime for the policy, blue for the page
    // behind its link.
    constexpr Color kLime{0, 1, 0};
    constexpr Color kBlue{0, 0, 1};
    struct Case {
        /// Empty where the service redirects the policy's address to /moved-policy.
        std::string page;
        bool isTapped;
        /// The path of the policy that shows.
        std::string shown;
        Color shows;
    };
    std::vector<Case> cases{{"", false, "/moved-policy", kLime},
                            {policy, true, "/privacypolicy.html", kBlue}};
    for (const std::string& moves : movesByItself) {
        cases.push_back({policy + moves, false, "/privacypolicy.html", kLime});
    }
    for (const Case& each : cases) {
        service.forget();
        service.redirect("/privacypolicy.html", each.page.empty() ? "/moved-policy" : "");
        service.serve("/privacypolicy.html", each.page);
        SettingsDriver phone({.realWebViews = true});
        // The address has to be set before the start, so that the app asks the local server for
        // its policy.
        phone.config.serviceUrl = service.origin();
        phone.startAtHome();
        phone.chooseFromMenu("Privacy Policy");
        // The policy asks for /last 1000 ms after loading, so even the move that is delayed by 300
        // ms has had its chance by the time this wait ends.
        ASSERT_TRUE(phone.eventually([&] { return service.timesAsked("/last") > 0; })) << each.page;
        if (each.isTapped) phone.tap({195, 500});
        EXPECT_TRUE(phone.comesToShow(each.shows, {195, 500})) << each.page;
        // A refresh that got through would ask for the policy a second time, although the screen
        // would look the same.
        EXPECT_EQ(service.timesAsked(each.shown), 1) << each.page;
        EXPECT_EQ(service.timesAsked("/logo"), 1) << each.page;
        EXPECT_EQ(service.timesAsked("/elsewhere"), 0) << each.page;
        EXPECT_EQ(service.timesAsked("/tapped"), each.isTapped ? 1 : 0) << each.page;
    }
    // This covers both the image on another host, which is part of every policy here, and the
    // refresh to a policy there.
    EXPECT_THAT(service.askedOfStrangers(), testing::IsEmpty());
}

}  // namespace
}  // namespace drawpulse
