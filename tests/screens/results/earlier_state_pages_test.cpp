/*
 * Opens three related result pages on simulated phones and checks where they differ: the layout,
 * the covered stamp, the stored bar height and the tracking question.
 */
#include "screens/results/earlier_state_pages.h"

#include <gmock/gmock.h>

#include "shell/scene_frame.h"
#include "shell/scene_names.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

using testing::HasSubstr;

TEST(EarlierStatePages, PlaceTheirListAndTheirLineInTheirOwnWay) {
    const struct {
        const char* scene;
        // Counted from the frame bar. The list's height leaves out 62.5 below the bar in each
        // case, even where the list starts 100 down.
        double listTop;
        std::optional<Color> line;
    } cases[] = {
        {scene::kStatePage, 62.5, std::nullopt},
        {scene::kStatePageNowCopy, 100, Color{1, 0.5, 0.79}},
        {scene::kStatePageOld, 50, Color{1, 0, 0}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.scene);
        AppDriver phone;
        phone.startAt(expected.scene);
        const double bar = measureFrameBar(phone.stage());

        const Rect list = phone.findAll<ListView>().front()->bounds();
        EXPECT_DOUBLE_EQ(list.y, bar + expected.listTop);
        EXPECT_DOUBLE_EQ(list.height, phone.stage().height() - bar - 62.5);
        EXPECT_TRUE(phone.shows("Comet Ball"));

        // A last line at another height counts as no line. The page must hold at least one Line
        // even then, or back() has nothing to give.
        const Line& last = *phone.findAll<Line>().back();
        EXPECT_EQ(last.y() == bar ? std::optional(last.color()) : std::nullopt, expected.line);
    }
}

TEST(EarlierStatePages, CoverTheirStampUntilTheMenuHasOpenedAndClosed) {
    AppDriver phone;
    phone.startAt(scene::kStatePageOld);
    const Point stampLine{5, 76};
    EXPECT_TRUE(looksLike(phone.colorAt(stampLine), {0, 1, 1}));

    // The first call opens the menu and the second closes it.
    phone.openMenu();
    phone.openMenu();
    EXPECT_TRUE(looksLike(phone.colorAt(stampLine), kPageBackground));
}

TEST(EarlierStatePages, OnlyTheLaterOneStoresItsBarHeight) {
    AppDriver phone;
    phone.startAtHome();
    phone.putFile("adSettings.json", "{}");

    // The page that leaves the file alone goes first; after the other one the text would no longer
    // be {}.
    phone.app().goToFresh(scene::kStatePageOld);
    EXPECT_EQ(phone.file("adSettings.json"), "{}");
    phone.app().goToFresh(scene::kStatePageNowCopy);
    EXPECT_THAT(phone.file("adSettings.json"), HasSubstr("navBarHeight"));
}

TEST(EarlierStatePages, AskAboutTrackingInTheSimulatorToo) {
    for (const char* name : {scene::kStatePage, scene::kStatePageNowCopy, scene::kStatePageOld}) {
        AppDriver phone({.device = {.os = Os::Ios, .isSimulator = true}});
        phone.startAt(name);
        // The names are C strings, so one side is made a std::string to compare letters rather
        // than pointers.
        EXPECT_EQ(phone.shows("Don't Allow"), name != std::string(scene::kStatePage)) << name;
    }
}

}  // namespace
}  // namespace drawpulse
