/*
 * Shows a map between an address field and a row of tabs. The constructor lays out the lasting
 * parts and measures `mapArea_`, from which the tabs, the field and the map take their places. The
 * field and the map are made in show() and removed in hide(), so `map_` can be empty, and tabs and
 * typed addresses test it first. An address reaches the map in two steps: lookUp() hands
 * coordinates to a callback, which then passes a marker to addMarker().
 */
#include "samples/map/map_scene.h"

#include "platform/numbers.h"
#include "samples/sample_look.h"

namespace drawpulse {
namespace {

/// Of the address field above the map, and of the tabs below it.
constexpr double kBandHeight = 30;

constexpr const char* kShopAddresses[] = {"12 Clover Lane, Annapolis, MD",
                                          "48 Horseshoe Road, Annapolis, MD",
                                          "7 Wishbone Street, Annapolis, MD"};
constexpr const char* kOfficeAddress = "100 Drawpulse Plaza, Annapolis, MD";

}  // namespace

MapScene::MapScene(Setup setup, App& app) : Scene(std::move(setup)), app_(app) {
    addSampleBackground(view());
    bar_ = &newNavigationBar(view(), sampleBar(params<Params>().pageTitle));

    // With a bar 70 high on a stage of 480, the map starts at 100 and is 480 - 100 - 30 - 50 = 300
    // high. This has to be settled before addTab(), which reads `mapArea_`.
    constexpr double kRoomBelow = 50;
    const Stage& stage = view().stage();
    const double top = bar_->height() + kBandHeight;
    mapArea_ = {0, top, stage.width(), stage.height() - top - kBandHeight - kRoomBelow};
    view().add<Shape>(mapArea_, grey(0.5));

    addTab("Standard", MapType::Standard);
    addTab("Satellite", MapType::Satellite);
    addTab("Hybrid", MapType::Hybrid);
    highlightTab(MapType::Standard);
}

// Acting in one phase alone keeps the field and the map from being made twice for one showing.
void MapScene::show(Phase phase) {
    if (phase != Phase::Did) return;
    addAddressField();

    MapView* map = app_.platform.views.addMapView(view(), mapArea_);
    // Without a map the field still works and sets the bar's label, but tabs and lookups do
    // nothing.
    if (!map) {
        return app_.platform.dialogs.showAlert({.title = "Simulator",
                                                .message = "Maps are only avaiable on device.",
                                                .button = "Okay"});
    }
    map_ = *map;
    map->setType(MapType::Standard);
    for (const char* address : kShopAddresses) markShop(address);
    goToAddress(kOfficeAddress);
}

void MapScene::hide(Phase /*phase*/) {
    if (addressField_) addressField_->remove();
    if (map_) map_->remove();
}

// Places a tab by how many are already in `tabs_`, so they run from left to right in the order of
// the calls, and push_back() must come after the placing. On a width of 300 the centres fall at
// 50, 150 and 250. The division by 3 has to match the number of addTab() calls.
void MapScene::addTab(const char* label, MapType type) {
    const double width = mapArea_.width / 3;
    const Point at{(static_cast<double>(tabs_.size()) + 0.5) * width, mapArea_.bottom() + 12};
    auto& face = view().add<Shape>(
        {.at = at, .size = {width, kBandHeight}, .stroke = {{0.875, 0.875, 0.75}, 1}});
    face.onTouch(touchInPhase(TouchPhase::Ended, [this, type] {
        if (!map_) return;
        highlightTab(type);
        map_->setType(type);
    }));
    auto& text = view().add<Text>(
        {.text = label, .at = {at.x, at.y - 3}, .font = app_.myApp.font, .size = 12});
    tabs_.push_back({type, face, text});
}

void MapScene::highlightTab(MapType type) {
    for (const Tab& tab : tabs_) {
        const bool selected = tab.type == type;
        tab.face.setFill(Color{1, 1, selected ? 0.875 : 0.75});
        tab.label.setColor(grey(selected ? 0.25 : 0.375));
    }
}

void MapScene::addAddressField() {
    addressField_ =
        newTextField(view(), app_.platform,
                     {.top = mapArea_.y - kBandHeight,
                      .width = mapArea_.width,
                      .height = kBandHeight,
                      .listener = [this](const InputEvent& event) { onAddressInput(event); },
                      .font = "HelveticaNeue-Light",
                      .fontSize = 14,
                      .placeholder = "Address",
                      .label = "Address",
                      .labelWidth = 60,
                      .labelFont = kSampleFont,
                      .labelFontSize = 14,
                      .strokeWidth = 0,
                      .cornerRadius = 6});
}

// Began and Editing only print. Whatever other phase arrives counts as the end of the input, and
// only then is the address looked up.
void MapScene::onAddressInput(const InputEvent& event) {
    const std::string text = event.target->text();
    if (event.phase == InputEvent::Phase::Began) return app_.console.print("Begin editing " + text);
    if (event.phase == InputEvent::Phase::Editing) return app_.console.print(text);

    app_.console.print("Final Text: " + text);
    bar_->setLabel(text);
    if (map_) goToAddress(text);
    app_.platform.views.dismissKeyboard();
}

// The callback keeps its own copy of the address, because show() passes a temporary string that
// would be gone if the answer came later. An address without a place gets no marker.
void MapScene::markShop(const std::string& address) {
    map_->lookUp(address, [this, address](std::optional<Coordinates> place) {
        if (!place) return;
        addMarker({.place = *place,
                   .title = "Lucky Corner",
                   .subtitle = address,
                   .imageFile = "images/shopMarker.png"});
    });
}

// Uses `map_` unchecked, so a caller must know that there is a map. An unknown address leaves the
// view where it was.
void MapScene::goToAddress(const std::string& address) {
    map_->lookUp(address, [this](std::optional<Coordinates> place) {
        if (!place) return;
        // Serves as an extent here, 0.25 of latitude by 0.25 of longitude, not as a place.
        constexpr Coordinates kSpan{0.25, 0.25};
        map_->setCenter(*place);
        map_->setRegion(*place, kSpan);
        app_.console.print("adding office marker");
        const bool added = addMarker({.place = *place,
                                      .title = "Drawpulse",
                                      .subtitle = "Head office",
                                      .imageFile = "images/officeMarker.png"});
        if (added) app_.console.print("everything went well");
    });
}

// Takes the marker by value so that it can add the tap handler to it. The handler captures the
// console alone and needs nothing else of the scene when a tap comes.
bool MapScene::addMarker(MapMarker marker) {
    marker.onTap = [&console = app_.console](int markerId, Coordinates place) {
        console.print("type: marker");
        console.print("markerId: " + std::to_string(markerId));
        console.print("latitude: " + numberText(place.latitude));
        console.print("longitude: " + numberText(place.longitude));
    };
    std::string reason;
    const bool added = map_->addMarker(marker, &reason).has_value();
    if (!added) app_.console.print(reason);
    return added;
}

}  // namespace drawpulse
