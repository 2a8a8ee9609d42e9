/*
 * Checks the desktop's map view: when it is refused, how it answers address look-ups, and where it
 * puts markers. Each test builds its own phone and adds the map to the page layer. Look-ups answer
 * in a later frame, while a change of region already counts for the next tap or pixel.
 */
#include "platform/desktop/grid_map.h"

#include <cmath>

#include <gmock/gmock.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::Ne;

constexpr Rect kArea{0, 100, 390, 400};
constexpr const char* kPin = "images/officeMarker.png";

// Gives null in the simulator. The other tests run on a phone that has maps and dereference the
// result at once.
MapView* addMap(Phone& phone) {
    return phone.platform().views.addMapView(phone.stage().layer(Layer::Pages), kArea);
}

TEST(GridMap, IsRefusedInTheSimulator) {
    Phone phone({.device = {.isSimulator = true}});
    EXPECT_EQ(addMap(phone), nullptr);
}

TEST(GridMap, AnswersLookUpsLaterAndOnlyWhileItLasts) {
    Phone phone;
    MapView& map = *addMap(phone);
    std::vector<std::optional<Coordinates>> found;
    const auto keep = [&](std::optional<Coordinates> place) { found.push_back(place); };

    // Letter case and a leading space do not hinder a match. An unknown place and an empty address
    // are answered too, with no coordinates.
    for (const char* address : {" new YORK, NY", "12 Clover Lane, Annapolis", "Atlantis", ""}) {
        map.lookUp(address, keep);
    }
    EXPECT_TRUE(found.empty());
    phone.frame();
    // This look-up is still waiting when the map is removed, so the list stays at four answers.
    map.lookUp("Boston", keep);
    map.remove();
    phone.frame();
    EXPECT_THAT(found, ElementsAre(Coordinates{40.713, -74.006}, Ne(std::nullopt), std::nullopt,
                                   std::nullopt));
}

TEST(GridMap, ShowsMarkersWhereTheRegionPutsThem) {
    Phone phone;
    MapView& map = *addMap(phone);
    std::vector<int> tapped;
    const auto id =
        map.addMarker({.place = {40.25, -75}, .imageFile = kPin, .onTap = [&](int id, Coordinates) {
                           tapped.push_back(id);
                       }});
    // The map's centre lies at y 100 + 400 / 2 = 300, and a span of 1 degree fills its height of
    // 400, so 0.25 degrees are 100 points.
    map.setRegion({40, -75}, {1, 1});

    // A quarter of the span to the north, and the pin stands above its place.
    const Point pin{195, 300 - 100 - 10};
    EXPECT_GT(phone.colorAt(pin).b, phone.colorAt(pin).r);
    phone.tap(pin);
    // The marker moves away with the region, so the second tap at the old spot finds nothing and
    // the list keeps one entry.
    map.setCenter({41, -75});
    phone.tap(pin);
    EXPECT_THAT(tapped, ElementsAre(id));

    const Color standard = phone.colorAt(pin);
    map.setType(MapType::Satellite);
    EXPECT_FALSE(looksLike(phone.colorAt(pin), standard));
}

TEST(GridMap, SurvivesPlacesThatDoNotExist) {
    Phone phone;
    MapView& map = *addMap(phone);
    std::string reason;
    EXPECT_FALSE(map.addMarker({.place = {NAN, 0}, .imageFile = kPin}, &reason));
    EXPECT_NE(reason, "");
    EXPECT_FALSE(map.addMarker({.imageFile = "images/none.png"}));

    // Each value serves first as a centre and then as a span around the extreme corner at 90, 180.
    for (const double odd : {0.0, 90.0, -1.0, 1e300, double{NAN}}) {
        map.setRegion({odd, odd}, {1, 1});
        map.setRegion({90, 180}, {odd, odd});
        EXPECT_TRUE(phone.paint());
    }
}

}  // namespace
}  // namespace drawpulse
