/*
 * Checks the smaller samples: the launcher page, two game menus, the pause overlay and Main3. The
 * first three run in the whole app through AppDriver, and the game menu tests run once for each of
 * two overlays, whose name is the test's parameter. Main3 is built on a bare Phone instead and
 * answers taps, system events and resizes.
 */
#include <gmock/gmock.h>

#include "platform/display/shape.h"
#include "samples/experiments/main3.h"
#include "shell/panel.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Launcher, OpenedByNameItsButtonsLeadToTheSamples) {
    const struct {
        const char* button;
        const char* page;
        const char* storyOverlay = nullptr;
    } cases[] = {{"Tessaplex Blogs", "feed2", "webpage"},
                 {"Photo Gallery", "photogallery"},
                 {"Tessaplex Videos", "feed2", "videoviewer"},
                 {"Map", "mapscene"},
                 {"Data", "datatable"}};
    AppDriver app;
    for (const auto& [button, page, storyOverlay] : cases) {
        app.startAt("menu");
        app.tap(button);
        app.finishAll();
        EXPECT_EQ(app.page(), page);
        if (!storyOverlay) continue;
        // Two buttons lead to feed2, so the overlay that a tapped story opens is what tells the
        // two feeds apart.
        app.tap({200, 100});
        EXPECT_EQ(app.overlay(), storyOverlay);
    }
}

TEST(Launcher, InAnOrdinaryRunItsButtonsDoNothing) {
    AppDriver app;
    // The way in is what differs from the test above: there the app starts at the menu by name,
    // here it starts at home and goes to the menu later.
    app.startAtHome();
    app.platform().scenes.goTo("menu");
    for (const char* button :
         {"Tessaplex Blogs", "Photo Gallery", "Tessaplex Videos", "Map", "Data"}) {
        app.tap(button);
        EXPECT_EQ(app.page(), "menu");
    }
}

class GameMenuTest : public testing::TestWithParam<const char*> {
protected:
    GameMenuTest() { app.startAtHome(); }

    void open() {
        app.platform().scenes.showOverlay(GetParam(), {.isModal = true});
        app.settle();
        ASSERT_EQ(app.overlay(), GetParam());
    }

    void expectClosedOn(const std::string& page) {
        app.finishAll();
        EXPECT_EQ(app.page(), page);
        EXPECT_EQ(app.overlay(), "");
        EXPECT_THAT(app.findAll<Panel>(), IsEmpty());
    }

    AppDriver app;
};

TEST_P(GameMenuTest, AGameOpensItsPageAnewWithoutTheGate) {
    // A copy, so that the loop does not depend on the stored settings while games are being
    // opened.
    const auto games = app.app().stored.settings()->menuInfo;
    // The first pass leaves the home page, the second leaves gamePage for gamePage, which has to
    // be built again to show the other name.
    for (const MenuData& game : {games.at(1), games.at(0)}) {
        open();
        app.tap(game.gamename);
        expectClosedOn("gamePage");
        EXPECT_THAT(app.texts(), Contains(HasSubstr(game.gamename)));
        EXPECT_FALSE(app.platform().scenes.isLoaded("statePage"));
    }
    EXPECT_EQ(app.app().myApp.pageLoads, 1);
}

TEST_P(GameMenuTest, WithoutAStateTheBarePanelOnlyCloses) {
    app.app().stored.deleteSettings();
    // Taken before the panel opens, so that an equal list afterwards shows that the panel brought
    // no text of its own.
    const auto texts = app.texts();
    open();
    EXPECT_EQ(app.texts(), texts);
    app.tap({250, 400});
    expectClosedOn("statePage");
}

TEST_P(GameMenuTest, APageChangeTakesThePanelAway) {
    open();
    app.platform().scenes.goTo("menu");
    expectClosedOn("menu");
}

// The prefix may be empty. The tests then end in /0 for menuTest and /1 for slideMenu.
INSTANTIATE_TEST_SUITE_P(, GameMenuTest, testing::Values("menuTest", "slideMenu"));

TEST(Pause, FadesTheOpenOverlayOutAndShowsNothing) {
    AppDriver app;
    app.startAt("slideView");
    app.platform().scenes.showOverlay("pause");
    app.advance(399ms);
    EXPECT_TRUE(app.shows("1 of 15"));
    app.advance(1ms);
    EXPECT_EQ(app.overlay(), "pause");
    const auto& overlays = app.stage().layer(Layer::Overlays).children();
    // At 400 ms the faded overlay has left the layer, and the one child that remains is the pause
    // overlay, which has no width.
    ASSERT_EQ(overlays.size(), 1);
    EXPECT_EQ(overlays[0]->width(), 0);
}

TEST(Main3, ATappedModeIsAppliedAtTheNextResume) {
    Phone phone;
    // Kept in a variable so that it lives through the whole test and can answer the events.
    const Main3 main3(phone.platform());
    const System& system = phone.platform().system;

    phone.tap(phone.stage().center());
    // A Start event must not apply the tapped mode; the resume below does.
    phone.platform().events.system.notify(SystemEvent::Start);
    EXPECT_EQ(system.systemUiVisibility(), SystemUiVisibility::Immersive);
    phone.resume();
    EXPECT_EQ(system.systemUiVisibility(), SystemUiVisibility::Default);

    phone.tap(phone.stage().center());
    phone.resume();
    EXPECT_EQ(system.systemUiVisibility(), SystemUiVisibility::Immersive);
}

TEST(Main3, AResizePrintsTheSizesAndReplacesTheCircle) {
    Phone phone({.screen = {.scale = 2}});
    const Main3 main3(phone.platform());
    // Skips what was printed before the resize. At scale 2, content of 500 by 600 is then reported
    // as 1000 by 1200 pixels.
    const auto printed = std::ssize(phone.console());
    phone.resize({500, 600});

    EXPECT_THAT(
        std::vector(phone.console().begin() + printed, phone.console().end()),
        ElementsAre("resize2", HasSubstr("= printSizes ="), "androidSystemUiVisibility = immersive",
                    "content 500 600", "viewable content 500 600", "actual content 500 600",
                    "pixel 1000 1200", HasSubstr("= printSizes ends =")));
    const auto shapes = phone.findAll<Shape>();
    ASSERT_EQ(shapes.size(), 1);
    // The new circle is 400 across and centred on the new screen: 50 + 200 = 250 and 100 + 200 =
    // 300, the middle of 500 by 600.
    EXPECT_EQ(shapes[0]->stageBounds(), (Rect{50, 100, 400, 400}));
}

}  // namespace
}  // namespace drawpulse
