/*
 * Draws a map as a coloured ground with grid lines, marker pictures and notes, and answers address
 * lookups from a fixed table. The centre and span set the scale through degree(), and pointOf()
 * turns places into points with it, so the grid, the markers and the hit areas stay in step.
 * Setters store state and call changed(); drawing works everything out anew from that state.
 * Marker taps and lookup results reach the caller through the stage's clock, not from inside the
 * call that caused them.
 */
#include "platform/desktop/grid_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/display/stage.h"
#include "platform/numbers.h"

namespace drawpulse {
namespace {

/// By what stands before an address's first comma, in lower case. The streets are invented.
const std::map<std::string, Coordinates> kPlaces{
    {"100 drawpulse plaza", {38.978, -76.492}},
    {"12 clover lane", {39.041, -76.565}},
    {"48 horseshoe road", {38.921, -76.548}},
    {"7 wishbone street", {39.022, -76.418}},
    {"annapolis", {38.979, -76.501}},
    {"baltimore", {39.290, -76.612}},
    {"boston", {42.360, -71.059}},
    {"chicago", {41.878, -87.630}},
    {"denver", {39.739, -104.990}},
    {"houston", {29.760, -95.370}},
    {"los angeles", {34.052, -118.244}},
    {"miami", {25.762, -80.192}},
    {"new york", {40.713, -74.006}},
    {"san francisco", {37.775, -122.419}},
    {"seattle", {47.606, -122.332}},
    {"washington", {38.907, -77.037}},
};

struct Look {
    const char* name;
    Color ground;
    Color grid;
};

// drawContent() looks the type up with at(), which throws for a missing key, so a new map type
// needs an entry here.
const std::map<MapType, Look> kLooks{
    {MapType::Standard, {"Standard", {0.93, 0.92, 0.87}, kWhite}},
    {MapType::Satellite, {"Satellite", {0.2, 0.3, 0.22}, grey(1, 0.12)}},
    {MapType::Hybrid, {"Hybrid", {0.2, 0.3, 0.22}, {1, 0.87, 0.5, 0.7}}},
};

// The limits themselves count as on earth. A NaN fails both comparisons and is refused.
bool isOnEarth(Coordinates place) {
    return std::abs(place.latitude) <= 90 && std::abs(place.longitude) <= 180;
}

}  // namespace

GridMap::GridMap(Stage& stage, const Rect& area) : MapView(stage, area) {
    onTouch([this](const Touch& touch) {
        // A touch that has strayed, such as a drag, selects nothing. The touch comes in stage
        // coordinates, while tap() compares with areas in the map's own.
        if (touch.phase == TouchPhase::Ended && !touch.hasStrayed()) tap(toStage().unmap(touch.at));
        return true;
    });
    blockInput();
}

// The centre lies at {0, 0}; x grows eastwards and y southwards, hence the swapped subtraction for
// latitude. With the centre at 39, -96 and a degree 5 wide and 6.43 high, Denver lands near {-45,
// -4.8}.
Point GridMap::pointOf(Coordinates place) const {
    return {(place.longitude - center_.longitude) * degree().width,
            (center_.latitude - place.latitude) * degree().height};
}

void GridMap::setType(MapType type) {
    type_ = type;
    changed();
}

void GridMap::setCenter(Coordinates center) {
    setRegion(center, span_);
}

void GridMap::setRegion(Coordinates center, Coordinates span) {
    // A centre off the earth drops the whole call, so the old span stays too.
    if (!isOnEarth(center)) return;
    constexpr double kSmallestSpan = 1e-4;
    center_ = center;
    // The lower limit keeps degree() from dividing by zero.
    span_ = {std::max(saneLength(span.latitude), kSmallestSpan),
             std::max(saneLength(span.longitude), kSmallestSpan)};
    changed();
}

std::optional<int> GridMap::addMarker(const MapMarker& marker, std::string* reason) {
    const auto refuse = [reason](const char* why) {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!isOnEarth(marker.place)) return refuse("There is no such place.");
    // areaOf() and drawContent() use the image without testing it, so a marker whose image can't
    // be found must not get into the list.
    if (!stage().graphics().resource(marker.imageFile)) return refuse("There is no such image.");
    markers_.push_back(marker);
    changed();
    // The size after the insertion is the id, one more than the index. No method removes a marker,
    // so ids stay valid.
    return static_cast<int>(markers_.size());
}

void GridMap::lookUp(const std::string& address,
                     std::function<void(std::optional<Coordinates>)> done) {
    // Without a comma, find() gives npos and the whole address is taken. " Boston, MA" becomes
    // "boston" after trimming and lowering.
    std::string name(trimString(std::string_view(address).substr(0, address.find(','))));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    stage().clock().post(lifetime(), [found = kPlaces.find(name), done = std::move(done)] {
        done(found == kPlaces.end() ? std::nullopt : std::optional(found->second));
    });
}

Size GridMap::degree() const {
    constexpr double kNarrowest = 0.1;  // At the poles a degree of longitude has no length.
    const double narrowing =
        std::max(std::cos(center_.latitude * std::numbers::pi / 180), kNarrowest);
    // The smaller scale wins, so that both spans fit. A map 300 by 200 at latitude 39 with the
    // span 28 by 60 could have 200 / 28 = 7.14 per degree of latitude, but its width allows 300 /
    // (60 * 0.777) = 6.43. A degree is then 6.43 high and 5 wide.
    const double height =
        std::min(size().height / span_.latitude, size().width / (span_.longitude * narrowing));
    return {height * narrowing, height};
}

// The middle of the picture's lower edge points at the place.
Rect GridMap::areaOf(const MapMarker& marker) const {
    const Point tip = pointOf(marker.place);
    const auto [width, height] = stage().graphics().resource(marker.imageFile)->size();
    return {tip.x - width / 2, tip.y - height, width, height};
}

void GridMap::tap(Point at) {
    selected_.reset();
    for (std::size_t index = 0; index < markers_.size(); ++index) {
        // The search doesn't stop at the first match: later markers are painted over earlier ones,
        // so the last match is the one on top. A tap beside the markers leaves nothing selected.
        if (areaOf(markers_[index]).contains(at)) selected_ = index;
    }
    changed();
    if (!selected_ || !markers_[*selected_].onTap) return;
    // The marker is copied, so the callback doesn't depend on the list, which may grow and move
    // its elements before or during the call.
    stage().clock().post(lifetime(), [marker = markers_[*selected_], id = *selected_ + 1] {
        marker.onTap(static_cast<int>(id), marker.place);
    });
}

void GridMap::drawContent(Canvas& canvas) const {
    constexpr double kGap = 6;
    const Look& look = kLooks.at(type_);
    canvas.pushClip(area());
    canvas.drawShape(area(), 0, look.ground, {});
    drawGrid(canvas, look.grid);
    for (const MapMarker& marker : markers_) {
        const auto image = stage().graphics().resource(marker.imageFile);
        const Rect target = areaOf(marker);
        // The target has the picture's own size, so its width and height also describe the whole
        // source.
        canvas.drawPicture(*image, {0, 0, target.width, target.height}, target);
    }
    if (selected_) {
        const MapMarker& marker = markers_[*selected_];
        const Rect image = areaOf(marker);
        drawNote(canvas, marker.title + '\n' + marker.subtitle, {image.center().x, image.y - kGap});
    }
    drawNote(canvas, std::string(look.name) + " map (placeholder)", {0, area().bottom() - kGap});
    canvas.popClip();
}

void GridMap::drawGrid(Canvas& canvas, Color color) const {
    constexpr double kSmallestCell = 32;
    const Size unit = degree();
    if (unit.width == 0) return;

    // A power of two, in degrees, so that the lines keep their places on the earth.
    const double step = std::exp2(std::ceil(std::log2(kSmallestCell / unit.width)));
    const Size cell{step * unit.width, step * unit.height};
    const Point origin = pointOf({});
    const Rect box = area();
    // The remainder is smaller than a cell, so no line inside the box is skipped. With cells 40
    // wide and the origin 630 right of the box's left edge, the first line stands at 30. A
    // negative remainder starts just outside, where the clip hides the line.
    const Point first{box.x + std::fmod(origin.x - box.x, cell.width),
                      box.y + std::fmod(origin.y - box.y, cell.height)};
    for (int column = 0; first.x + column * cell.width < box.right(); ++column) {
        canvas.drawShape({first.x + column * cell.width, box.y, 1, box.height}, 0, color, {});
    }
    for (int row = 0; first.y + row * cell.height < box.bottom(); ++row) {
        canvas.drawShape({box.x, first.y + row * cell.height, box.width, 1}, 0, color, {});
    }
}

void GridMap::drawNote(Canvas& canvas, const std::string& text, Point foot) const {
    constexpr double kPadding = 6;
    const auto layout = stage().graphics().layOut(text, {.size = 12, .align = TextAlign::Center});
    const auto [width, height] = layout->size();
    // Keeps the card within the sides: on a map 300 wide, a text 100 wide may move 94 from the
    // middle, and 94 + 50 + 6 is 150. A text too wide for the map gets 0 and stays centred, which
    // also keeps the bounds of std::clamp in order.
    const double reach = std::max((size().width - width) / 2 - kPadding, 0.0);
    const Rect words = Rect::around(
        {std::clamp(foot.x, -reach, reach), foot.y - kPadding - height / 2}, {width, height});
    canvas.drawShape(words.grown(kPadding), kPadding, kWhite, {grey(0.75), 1});
    canvas.drawText(*layout, words.topLeft(), grey(0.2));
}

}  // namespace drawpulse
