#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/widgets/list_view.h"
#include "shell/app.h"
#include "shell/list_placement.h"
#include "shell/navigation_bar.h"
#include "shell/side_menu.h"

namespace drawpulse {

constexpr Color kPageBackground = grey(0.8);

/// How one page's frame differs from another's.
struct FrameOptions {
    std::string title;
    /// The home page has no back button; its refresh icon stands there.
    bool isHomePage = false;
    /// With this the bar has a refresh icon.
    std::function<void()> onRefresh;
    Color background = kPageBackground;

    /// A page without a document shows the time of the caches folder; the others start empty.
    bool stampsCachesFolder = true;
    Color stampColor = kBlack;
    /// Of the strip that covers the "Last Updated" line while the side menu is out.
    Color coverColor = kWhite;

    ListPlacement placeList = clearOfBanner;
    /// The frame fills in the list's place and its room at the bottom.
    ListView::Options list;
    SideMenuOptions sideMenu;
};

/// What a full-screen page has around its content: the navigation bar with its "Last Updated"
/// line, the list, the side menu, and the stored files as they were when the page was loaded.
class SceneFrame {
public:
    SceneFrame(Scene& page, App& app, const FrameOptions& options);

    const Settings& settings() const { return settings_; }
    const AdSettings& adSettings() const { return adSettings_; }
    const PageMeasures& measures() const { return measures_; }

    ListView& myList() const { return *myList_; }
    /// Holds the list and slides with it; a page adds here whatever else should.
    Group& content() const { return *content_; }
    Shape& updateTimeCover() const { return *updateTimeCover_; }
    double stampHeight() const { return updateTime_->height(); }
    SideMenu& sideMenu() { return *sideMenu_; }

    /// Lets the "Last Updated" line show when this file of the caches folder was written.
    void stamp(const std::string& cacheFile);

private:
    void addBar(Group& view, const FrameOptions& options);
    void setStamp(std::optional<std::time_t> time);
    void goBack();
    void onRefreshTouch(const std::function<void()>& reload);

    App& app_;
    Settings settings_;
    AdSettings adSettings_;
    PageMeasures measures_;
    NavigationBar* navBar_ = nullptr;
    Text* updateTime_ = nullptr;
    Shape* updateTimeCover_ = nullptr;
    Group* content_ = nullptr;
    ListView* myList_ = nullptr;
    std::optional<SideMenu> sideMenu_;
};

/// The height of every frame's navigation bar, with its "Last Updated" line.
double measureFrameBar(Stage& stage);

/// The measures of a page whose bar ends at `bar`.
PageMeasures measurePage(const App& app, const AdSettings& adSettings, double bar);

}  // namespace drawpulse
