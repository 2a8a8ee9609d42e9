/*
 * Opens the settings page from the menu and checks that its controls save their values and that
 * the result shows at once. A change of colours moves between the pages "settings" and
 * "settings2", so page() tells whether the page was built anew, while the ads switch saves without
 * leaving the page. Stored values are compared along with switches, check marks and sampled
 * pixels.
 */
#include "platform/widgets/button.h"
#include "tests/screens/settings/settings_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

class SettingsPageTest : public testing::Test, public SettingsDriver {
protected:
    void open() {
        startAtHome();
        chooseFromMenu("Settings");
    }
};

TEST_F(SettingsPageTest, APickedColourShowsAtOnceThenAtHomeAndAfterARestart) {
    const NamedColor green = namedColor("green");
    const NamedColor pink = namedColor("pink");
    open();

    // The press alone must not save anything; the colour is taken on the release.
    press(swatch("green"));
    EXPECT_EQ(stored().colorSetting, "default");
    release();
    EXPECT_EQ(page(), "settings2");
    // The form that was left must be unloaded, not just hidden behind the new one.
    EXPECT_FALSE(platform().scenes.isLoaded("settings"));
    EXPECT_TRUE(looksLike(barColor(), green.value));
    EXPECT_EQ(findText("Change State")->color(), green.value);

    // Block 1 is the second set of swatches, which picks the second colour. Coming from
    // "settings2", the change leads back to "settings".
    tap(swatch("pink", 1));
    EXPECT_EQ(page(), "settings");
    EXPECT_THAT(checkMarks(), ElementsAre(swatch("green"), swatch("pink", 1)));
    // Colours picked by hand belong to neither radio, so both are off.
    EXPECT_THAT(switchStates(), ElementsAre(false, false));

    // Run once on the way back home and once after a restart, to show that the colours are applied
    // at once and also survive in storage.
    const auto expectNewColors = [&] {
        EXPECT_EQ(page(), "statePage");
        EXPECT_TRUE(looksLike(barColor(), green.value));
        EXPECT_TRUE(findImage("images/greenBall.png"));
        EXPECT_TRUE(findImage("images/pinkBall.png"));
    };
    tapImage("images/back.png");
    finishAll();
    expectNewColors();

    ads().inject({AdEvent::Phase::Loaded, AdType::Banner});
    startAtHome();
    expectNewColors();
    EXPECT_EQ(stored().colors, (ColorScheme{green, pink}));
    EXPECT_EQ(stored().colorSetting, "custom");

    // The buttons of a layout are filled with the main colour too.
    tap("Comet Ball");
    finishAll();
    ASSERT_EQ(page(), "gamePage");
    const Rect button = findAll<Button>().at(0)->stageBounds();
    EXPECT_TRUE(looksLike(colorAt({button.x + 8, button.center().y}), green.value));
}

TEST_F(SettingsPageTest, TheSwatchesEndOnTheRightMarginWithEachLinesLastColourFirst) {
    open();
    // This is the middle of the first swatch. The right margin is at 0.95 of the width, and 137.5
    // is five steps of 25 plus half a swatch. At a width of 390 the margin is 370.5, the first
    // middle 233 and the last 358.
    const double left = 0.95 * stage().width() - 137.5;
    const double top = placeOf("Main Color: ").y;
    int place = 0;
    for (const char* color : {"lightBlue", "orange", "green", "blue", "medBlue", "darkBlue", "pink",
                              "lightGreen", "red", "yellow", "purple", "white"}) {
        const int line = place / 6;
        const int column = place++ % 6;
        EXPECT_NEAR(swatch(color).x, left + 25 * column, 0.01) << color;
        EXPECT_NEAR(swatch(color).y, top + 25 * line, 0.01) << color;
    }
}

TEST_F(SettingsPageTest, TheRadiosApplyTheAppsColoursOrTheStates) {
    const NamedColor blue = namedColor("blue");
    open();
    EXPECT_THAT(switchStates(), ElementsAre(false, true));
    tapSwitch(1);
    EXPECT_EQ(page(), "settings2");
    // Names and values are compared separately, as they can differ: this second colour is named
    // white but holds black, and the first one for Atlantis is named white but holds blue.
    EXPECT_EQ(stored().colors, (ColorScheme{blue, {"white", kBlack}}));
    EXPECT_EQ(stored().colorSetting, "default");

    const std::pair<const char*, ColorScheme> cases[] = {
        {"Ari. zona", {blue, namedColor("red")}},
        {"Atlantis", {{"white", blue.value}, blue}},
    };
    // The second round finds the state's radio already on. Tapping it again must still apply the
    // colours of the state saved since then.
    for (const auto& [stateName, colors] : cases) {
        app().stored.saveSettings({.stateName = stateName});
        chooseFromMenu("Settings");
        tapSwitch(0);
        EXPECT_EQ(stored().colors, colors) << stateName;
        EXPECT_EQ(stored().colorSetting, "state");
        EXPECT_THAT(switchStates(), ElementsAre(true, false));
    }
}

TEST_F(SettingsPageTest, ChangeStateForgetsTheStateAndOpensTheChooserOnThePress) {
    open();
    EXPECT_TRUE(shows("Maryland"));
    EXPECT_FALSE(shows("Ads Personalized: "));

    // The change happens on the press, so the release already falls on the new page and must not
    // pick anything there.
    press(placeOf("Change State"));
    EXPECT_EQ(page(), "feed");
    release();
    finishAll();
    EXPECT_TRUE(shows("Arizona"));
    EXPECT_EQ(file("settings.json"), "");
}

TEST_F(SettingsPageTest, ASingleStateEditionOffersNoChangeOfState) {
    config.editionState = "Arizona";
    open();
    EXPECT_TRUE(shows("Current State: "));
    EXPECT_FALSE(shows("Change State"));
}

TEST(SettingsPage, TheAdsSwitchSavesInPlaceAndKeepsItsStateWhileOutOfView) {
    // The screen is small enough for the wheel to move the ads row out of view.
    SettingsDriver app({.screen = {.size = {320, 568}}});
    app.config.showConsent = true;
    // The stored choice keeps the consent overlay from covering the page, while showConsent stays
    // set for the sake of the ads row.
    app.putFile("adSettings.json", R"({"madeChoice": true})");
    app.startAtHome();
    app.chooseFromMenu("Settings");

    app.tapSwitch(0);
    EXPECT_EQ(app.page(), "settings");
    EXPECT_TRUE(app.stored().hasUserConsent);

    app.wheel({160, 300}, -1000);
    app.settle();
    // Unless the row has really left the screen, the check after scrolling back would prove
    // nothing.
    ASSERT_FALSE(app.shows("Ads Personalized: "));
    app.wheel({160, 300}, 1000);
    app.settle();
    EXPECT_TRUE(app.switchStates().front());

    app.tapSwitch(0);
    EXPECT_FALSE(app.stored().hasUserConsent);
}

}  // namespace
}  // namespace drawpulse
