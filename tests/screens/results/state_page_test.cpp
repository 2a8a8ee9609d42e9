/*
 * Checks what the state page does beyond the common list: its rows open games, its reload follows
 * the stored state, and it writes the height of its bar to the ad settings. The fixture enters the
 * page with four rows whose info is missing, lacks the id, is whole or lacks the name. The
 * tracking test needs other devices, so it starts an app of its own for each.
 */
#include <gmock/gmock.h>

#include "shell/scene_frame.h"
#include "tests/screens/results/results_fixture.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

class StatePageTest : public ResultsFixture {
protected:
    StatePageTest() {
        const Json stories = {
            storyWith("text", "No info"),
            storyWith("text", "No id", {{"gameName", "Nameless"}}),
            storyWith("text", "Whole", {{"gameID", "G 3&x"}, {"gameName", "Third Game"}}),
            storyWith("text", "No name", {{"gameID", 404}}),
        };
        enterWith(scene::kStatePage, stories.dump());
        // Drops the page's own request, so requests() starts empty.
        network.clear();
    }
};

TEST_F(StatePageTest, ARowOpensItsGameThroughTheGateWhenItIsLetGo) {
    phone.press(phone.placeOf("Whole"));
    phone.advance(500ms);
    EXPECT_EQ(phone.page(), "statePage");
    phone.release();

    EXPECT_EQ(phone.page(), "gamePage");
    EXPECT_TRUE(phone.shows("Third Game"));
    // The id is percent-encoded: the space becomes %20 and the ampersand %26, which would
    // otherwise begin a new parameter.
    EXPECT_THAT(requests(), ElementsAre("/lottery/2.5/gamepage.php?gameId=G%203%26x"));
    EXPECT_EQ(myApp().pageLoads, 2);
    EXPECT_EQ(myApp().currentScene, "gamePage");
    // "Whole" is the third row, counted from one.
    EXPECT_EQ(gatedParams().stateNum, 3U);
    EXPECT_EQ(gatedParams().feedName, "gamePage.rss");
}

TEST_F(StatePageTest, ARowNeedsAnIdButNoNameAndOpensWithTheMenuOutToo) {
    phone.tap("No info");
    phone.tap("No id");
    EXPECT_EQ(phone.page(), "statePage");
    EXPECT_EQ(myApp().pageLoads, 1);
    // Still empty, since no row has opened a page through the gate.
    EXPECT_EQ(myApp().currentScene, "");

    const double y = phone.placeOf("No name").y;
    phone.openMenu();
    phone.tap({10, y});
    EXPECT_THAT(requests(), ElementsAre("/lottery/2.5/gamepage.php?gameId=404"));
    EXPECT_EQ(gatedParams().gameName, "");
}

TEST_F(StatePageTest, AReloadAsksForTheStateThatIsStoredByThen) {
    // The page was entered for Maryland, but the address is built anew for each reload; with the
    // settings deleted it falls back to MD.
    phone.app().stored.saveSettings({.stateName = "Ohio", .stateID = "OH"});
    phone.resume();
    phone.app().stored.deleteSettings();
    phone.resume();
    EXPECT_THAT(requests(), ElementsAre("/lottery/2.5/statePage.php?stateID=OH",
                                        "/lottery/2.5/statePage.php?stateID=MD"));
}

TEST_F(StatePageTest, DropsItsRowsWhileItIsHidden) {
    const ListView& homeList = list();
    // An empty scene that leaves the state page loaded while hiding it, so homeList stays valid.
    phone.platform().scenes.add("blank", [](const Scene::Setup& setup) {
        struct Blank : Scene {
            explicit Blank(const Setup& setup) : Scene(setup) {}
        };
        return std::make_unique<Blank>(setup);
    });
    phone.platform().scenes.goTo("blank");
    EXPECT_EQ(homeList.rowCount(), 0U);

    phone.platform().scenes.goTo(scene::kStatePage);
    EXPECT_EQ(homeList.rowCount(), 4U);
    phone.tap({160, 10});
    phone.resume();
    EXPECT_EQ(requests().size(), 2U) << "each trigger acts once after a second show";
}

TEST_F(StatePageTest, StoresItsBarsHeightBesideTheOtherKeys) {
    // The height of 1 must be replaced and the other key kept.
    phone.putFile("adSettings.json", R"({"navBarHeight": 1, "colorSetting": "custom"})");
    enter(scene::kStatePage);
    EXPECT_EQ(decodeJson(phone.file("adSettings.json")),
              Json({{"navBarHeight", measureFrameBar(phone.stage())}, {"colorSetting", "custom"}}));
}

TEST(StatePageTracking, IsAskedAfterTheFillOnAnIosDeviceOnly) {
    const std::pair<Device, bool> cases[] = {
        {{.os = Os::Ios}, true},
        {{.os = Os::Ios, .isSimulator = true}, false},
        {{.os = Os::Android}, false},
    };
    for (const auto& [device, isAsked] : cases) {
        AppDriver phone({.device = device});
        phone.startAtHome();
        EXPECT_EQ(phone.shows("Allow"), isAsked);
    }
}

}  // namespace
}  // namespace drawpulse
