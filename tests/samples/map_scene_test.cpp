/*
 * Checks the map page: its markers, the address field, the tabs for the map type and the page
 * without a map in the simulator. The tests act through AppDriver and read the state off the
 * GridMap that the page has put on the stage. Each show of the page makes a new map, so a
 * reference from mapOf() serves for one show.
 */
#include <gmock/gmock.h>

#include "platform/desktop/grid_map.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr Color kSelectedLabel = grey(0.25);

GridMap& mapOf(AppDriver& app) {
    return *app.findAll<GridMap>().at(0);
}

void enterAddress(AppDriver& app, const std::string& address) {
    app.tap(app.placeOf(*app.findAll<TextField>().at(0)));
    // Selects the old text, so that the typed address replaces it.
    app.typeKeys("Ctrl+A");
    app.type(address);
    app.typeKeys("Return");
    // Gives what Return sets off the time to come about.
    app.advance(100ms);
}

TEST(MapScene, OpensOnTheOfficeWithTheShopsAroundIt) {
    AppDriver app({.screen = {.size = {320, 480}}});
    app.startAt("mapscene");
    const GridMap& map = mapOf(app);
    EXPECT_EQ(map.stageBounds(), (Rect{0, 100, 320, 300}));
    ASSERT_EQ(map.markers().size(), 4);
    // The office is the last of the four markers, which is why a tap near the middle reports
    // marker 4.
    EXPECT_EQ(map.center(), map.markers().back().place);
    EXPECT_THAT(app.console(), Contains("everything went well"));

    // The map's middle is at y = 100 + 300 / 2 = 250, so this tap lands just above the office's
    // place.
    app.tap({160, 245});
    app.frame();
    EXPECT_THAT(app.console(), Contains("markerId: 4"));
}

TEST(MapScene, ATypedAddressBecomesTheTitleAndMovesTheMapWhenItIsFound) {
    AppDriver app;
    app.startAt("mapscene");
    const GridMap& map = mapOf(app);
    const Coordinates office = map.center();

    enterAddress(app, "nowhere");
    // The title takes whatever was typed; the centre and the markers change only when the address
    // is found.
    EXPECT_TRUE(app.shows("nowhere"));
    EXPECT_EQ(map.center(), office);
    EXPECT_EQ(map.markers().size(), 4);

    enterAddress(app, "boston");
    EXPECT_TRUE(app.shows("boston"));
    EXPECT_NEAR(map.center().latitude, 42.36, 0.01);
    EXPECT_EQ(map.span(), (Coordinates{0.25, 0.25}));
    EXPECT_EQ(map.markers().back().place, map.center());
    // Index 3 was the office's marker when the page opened, and the found place carries the same
    // title.
    EXPECT_EQ(map.markers().back().title, map.markers()[3].title);

    // The "s" in the address was the field's; now that the focus is gone, it is the app's.
    EXPECT_THAT(app.platform().files.list(Folder::Photos), IsEmpty());
    // Outside a field this key saves a picture of the screen, so one photo shows that the key now
    // reaches the app.
    app.key("s");
    EXPECT_EQ(app.platform().files.list(Folder::Photos).size(), 1);
}

TEST(MapScene, TheTabsKeepTheirSelectionWhileEachShowMakesANewMap) {
    AppDriver app;
    app.startAt("mapscene");
    app.tap("Satellite");
    app.tap("Hybrid");
    EXPECT_EQ(mapOf(app).type(), MapType::Hybrid);

    app.platform().scenes.goTo("menu");
    app.platform().scenes.goTo("mapscene");
    app.frame();
    // One field and one map: those of the first show are gone.
    EXPECT_EQ(app.findAll<TextField>().size(), 1);
    ASSERT_EQ(app.findAll<GridMap>().size(), 1);
    // The new map starts with the standard type although the Hybrid tab stays marked below. The
    // tabs outlive the map.
    EXPECT_EQ(mapOf(app).type(), MapType::Standard);
    EXPECT_EQ(mapOf(app).markers().size(), 4);
    EXPECT_NE(app.findText("Standard")->color(), kSelectedLabel);
    EXPECT_NE(app.findText("Satellite")->color(), kSelectedLabel);
    EXPECT_EQ(app.findText("Hybrid")->color(), kSelectedLabel);
}

TEST(MapScene, InTheSimulatorOnlyTheFieldWorks) {
    AppDriver app({.device = {.isSimulator = true}});
    app.startAt("mapscene");
    EXPECT_TRUE(app.shows("Maps are only avaiable on device."));
    app.tap("Okay");

    // There is no map to change, so the tab must not become the selected one either.
    app.tap("Hybrid");
    EXPECT_EQ(app.findText("Standard")->color(), kSelectedLabel);
    enterAddress(app, "boston");
    EXPECT_TRUE(app.shows("boston"));
}

}  // namespace
}  // namespace drawpulse
