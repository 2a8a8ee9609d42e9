#pragma once

#include <memory>
#include <vector>

#include "platform/map_view.h"

namespace drawpulse {

/// Stands in for a map: markers on a plain grid of degrees, and a few addresses that it knows.
class GridMap : public MapView {
public:
    GridMap(Stage& stage, const Rect& area);

    MapType type() const { return type_; }
    Coordinates center() const { return center_; }
    Coordinates span() const { return span_; }
    /// A marker's id is its place in this list, counted from 1.
    const std::vector<MapMarker>& markers() const { return markers_; }
    /// Where a place lies, in the map's own coordinates.
    Point pointOf(Coordinates place) const;

    void setType(MapType type) override;
    void setCenter(Coordinates center) override;
    void setRegion(Coordinates center, Coordinates span) override;
    std::optional<int> addMarker(const MapMarker& marker, std::string* reason) override;
    void lookUp(const std::string& address,
                std::function<void(std::optional<Coordinates>)> done) override;

private:
    /// The lengths of one degree of longitude and of latitude, in content units.
    Size degree() const;
    Rect areaOf(const MapMarker& marker) const;
    void tap(Point at);

    void drawContent(Canvas& canvas) const override;
    void drawGrid(Canvas& canvas, Color color) const;
    /// A text on a card, the middle of whose lower edge stands at `foot`.
    void drawNote(Canvas& canvas, const std::string& text, Point foot) const;

    MapType type_ = MapType::Standard;
    // At first, the United States.
    Coordinates center_{39, -96};
    Coordinates span_{28, 60};
    std::vector<MapMarker> markers_;
    /// The marker that was tapped last, which shows its title.
    std::optional<std::size_t> selected_;
};

}  // namespace drawpulse
