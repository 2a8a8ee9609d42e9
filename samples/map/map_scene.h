#pragma once

#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/labeled_field.h"
#include "shell/navigation_bar.h"

namespace drawpulse {

/// A map with a few marked places, a field to look up an address, and a tab for each map type.
class MapScene : public Scene {
public:
    struct Params {
        std::string pageTitle = "Map";
    };

    MapScene(Setup setup, App& app);

private:
    struct Tab {
        MapType type;
        Shape& face;
        Text& label;
    };

    void show(Phase phase) override;
    void hide(Phase phase) override;

    void addTab(const char* label, MapType type);
    void highlightTab(MapType type);
    void addAddressField();
    void onAddressInput(const InputEvent& event);

    void markShop(const std::string& address);
    /// Moves the map to the address and marks it as the office.
    void goToAddress(const std::string& address);
    /// Tells whether the map took it. When it did not, the console is told why.
    bool addMarker(MapMarker marker);

    App& app_;
    NavigationBar* bar_ = nullptr;
    Rect mapArea_;
    std::vector<Tab> tabs_;
    // While the page is shown.
    Ref<LabeledField> addressField_;
    Ref<MapView> map_;
};

}  // namespace drawpulse
