/*
 * Builds navigation bars on a 320 wide screen and checks the band, title, buttons and fill that
 * result from the options. Each build replaces the previous bar on the page, so lookups by text or
 * image meet one bar at a time.
 */
#include "shell/navigation_bar.h"

#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

class NavigationBarTest : public testing::Test {
protected:
    NavigationBar& build(const NavigationBar::Options& options) {
        Group& page = phone.stage().layer(Layer::Pages);
        // A bar returned by an earlier call must not be used after this.
        page.removeChildren();
        return newNavigationBar(page, options);
    }

    Phone phone{{.screen = {.size = {320, 568}}}};
};

// A status bar puts the title ten below the band's middle: the third band spans 165 to 235, so its
// title is at 210 and not 200. The fourth case keeps x and y, yet left and top win.
TEST_F(NavigationBarTest, AnEdgeOverridesTheCentreAndTheButtonsKeepToTheScreen) {
    const struct {
        NavigationBar::Options options;
        Rect band;
        Point title;
    } cases[] = {
        {{}, {0, 0, 320, 70}, {160, 45}},
        {{.height = 40, .includeStatusBar = false}, {0, 0, 320, 40}, {160, 20}},
        {{.x = 100, .y = 200, .width = 80}, {60, 165, 80, 70}, {100, 210}},
        {{.left = 90, .top = 30, .x = 100, .y = 200, .width = 80}, {90, 30, 80, 70}, {130, 75}},
    };
    // Taken by value, because the options are completed below and the table is const.
    for (auto [options, band, title] : cases) {
        options.title = "Title";
        options.leftButton = {.size = {36, 32}, .defaultFile = "images/back.png"};
        options.refreshButton2 = {.size = {16, 16}, .defaultFile = "images/refresh.png"};
        EXPECT_THAT(build(options).children().front()->stageBounds(), isNear(band));
        EXPECT_THAT(phone.placeOf("Title"), isNear(title));
        // The buttons ignore the band's sides and follow only the title's height. Their outer
        // edges stay 15 from the screen's: 33 - 18 on the left, 23 - 8 on the right.
        EXPECT_THAT(phone.placeOfImage("images/back.png"), isNear(Point{33, title.y}));
        EXPECT_THAT(phone.placeOfImage("images/refresh.png"), isNear(Point{320 - 23, title.y}));
    }
}

TEST_F(NavigationBarTest, IsFilledByImageElseColourElseLook) {
    // Both fills are given here, and the image wins.
    build({.background = "images/shadow.png", .backgroundColor = kAppBlue});
    EXPECT_THAT(phone.placeOfImage("images/shadow.png"), isNear(Point{160, 35}));
    build({.backgroundColor = kAppBlue});
    EXPECT_TRUE(looksLike(phone.colorAt({50, 25}), kAppBlue));
    build({});
    EXPECT_TRUE(looksLike(phone.colorAt({50, 25}), kWhite));
    phone.stage().setTheme(Theme::AndroidLook);
    build({});
    EXPECT_TRUE(looksLike(phone.colorAt({50, 35}), grey(0.25)));
}

TEST_F(NavigationBarTest, TextButtonsTakeTheBarsSizeAndHearEveryPhase) {
    std::vector<TouchPhase> phases;
    NavigationBar& bar = build(
        {.title = "A", .fontSize = 13, .rightButton = BarButton{.onEvent = [&](TouchPhase phase) {
                                           phases.push_back(phase);
                                       }}});
    phone.tap("Default");
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    // The button names no size of its own, so it shows the bar's 13.
    EXPECT_EQ(phone.findText("Default")->style().size, 13);

    bar.setLabel("A longer title");
    EXPECT_EQ(bar.getLabel(), "A longer title");
    EXPECT_THAT(phone.placeOf("A longer title"), isNear(Point{160, 45}));
}

}  // namespace
}  // namespace drawpulse
