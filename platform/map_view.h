#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/box.h"

namespace drawpulse {

/// A place on the earth, or the span of a region, in degrees.
struct Coordinates {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Coordinates&) const = default;
};

enum class MapType { Standard, Satellite, Hybrid };

struct MapMarker {
    Coordinates place;
    std::string title;
    std::string subtitle;
    /// In the resource folder. The middle of its lower edge stands on the place.
    std::string imageFile;
    std::function<void(int markerId, Coordinates place)> onTap;
};

/// A map in a rectangle. It moves at once, without animation.
class MapView : public Box {
public:
    virtual void setType(MapType type) = 0;
    virtual void setCenter(Coordinates center) = 0;
    /// Shows at least `span` around `center`.
    virtual void setRegion(Coordinates center, Coordinates span) = 0;
    /// The marker's id. When the marker is refused, `reason` gets the map's words for why.
    virtual std::optional<int> addMarker(const MapMarker& marker,
                                         std::string* reason = nullptr) = 0;
    /// Later tells `done` where the address lies, or nothing when it is not found.
    virtual void lookUp(const std::string& address,
                        std::function<void(std::optional<Coordinates>)> done) = 0;

protected:
    MapView(Stage& stage, const Rect& area) : Box(stage, area.center(), area.size(), {}) {}
};

}  // namespace drawpulse
