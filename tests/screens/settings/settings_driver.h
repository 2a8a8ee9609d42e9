#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/json.h"
#include "platform/widgets/switch.h"
#include "shell/scene_frame.h"
#include "tests/support/app_driver.h"

namespace drawpulse {

/// The app, with the means to read and to work the pages that change its settings.
class SettingsDriver : public AppDriver {
public:
    using AppDriver::AppDriver;

    AdSettings stored() { return app().stored.adSettings(); }
    Color barColor() const { return colorAt({100, 25}); }

    /// From the top down.
    std::vector<Switch*> switches() const {
        auto found = findAll<Switch>();
        std::ranges::sort(found, {}, [this](const Switch* each) { return placeOf(*each).y; });
        return found;
    }
    std::vector<bool> switchStates() const {
        std::vector<bool> states;
        for (const Switch* each : switches()) states.push_back(each->isOn());
        return states;
    }
    void tapSwitch(std::size_t index) {
        tap(placeOf(*switches().at(index)));
        settle();
    }

    /// The middle of the colour's swatch in a block, counted from 0.
    Point swatch(std::string_view color, std::size_t block = 0) const {
        auto found = findAll<Shape>();
        std::erase_if(found, [color](const Shape* shape) {
            const auto* fill = std::get_if<Color>(&shape->fill());
            return shape->size() != Size{25, 25} || !fill || *fill != namedColor(color).value;
        });
        return placeOf(*found.at(block));
    }
    std::vector<Point> checkMarks() const {
        std::vector<Point> places;
        for (const Text* text : findAll<Text>()) {
            if (text->text() == "✓") places.push_back(text->toStage().map(Point{}));
        }
        return places;
    }

    RecordingWebView& webView() const { return *findAll<RecordingWebView>().at(0); }
    /// The lower edge of the "Last Updated" line.
    double barBottom() const { return measureFrameBar(stage()); }
};

}  // namespace drawpulse
