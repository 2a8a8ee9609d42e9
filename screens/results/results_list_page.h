#pragma once

#include <optional>
#include <string>
#include <vector>

#include "renderer/row_renderer.h"
#include "shell/params.h"
#include "shell/scene_frame.h"

namespace drawpulse {

/// What sets one kind of list page apart.
struct ListPageConfig {
    std::string title;
    bool isHomePage = false;
    /// Set by a resume, cleared by the page's reload.
    bool MyApp::*reloadFlag = &MyApp::reloadTrue;
    ListPlacement placeList = clearOfBanner;
    /// Removed when the page is shown, so that they are built afresh at their next entry.
    std::vector<const char*> removedPages;
    /// Without it, rows take no tap.
    std::function<void(std::size_t index, RowPhase)> onRowTouch;
    Color coverColor = kTransparent;
};

/// A page that shows one story document of the results service, a row for each story. It shows
/// its cache file however old that is, and downloads it when it is missing or on a reload.
class ResultsListPage : public Scene {
protected:
    enum class Load { First, Again };

    ResultsListPage(const Setup& setup, App& app, ListPageConfig config);

    /// The name of the page's cache file.
    virtual std::string feedName() const = 0;
    virtual Request request(Load load) const = 0;
    /// The game for which the story's buttons open their pages.
    virtual std::optional<MenuData> gameOf(const Story& story) const = 0;
    virtual void afterFill() {}

    void show(Phase phase) override;
    void purgeList() { frame_.myList().deleteAllRows(); }

    App& app() const { return app_; }
    SceneFrame& frame() { return frame_; }
    const SceneFrame& frame() const { return frame_; }
    const Story& story(std::size_t index) const { return stories_[index]; }

private:
    FrameOptions frameOptions();
    bool isCached() const;
    /// Whether the loader's download is under way. It alone alerts, so one failure gives one
    /// alert.
    bool isLoading() const { return !loading_.hasEnded(); }

    void displayFeed();
    void processRSSFeed();
    void showTableView();
    void reloadTable();

    App& app_;
    ListPageConfig config_;
    SceneFrame frame_;
    RowRenderer renderer_;
    std::vector<Story> stories_;
    /// Lasts while the loader's download is under way and its answer will be heard: it ends with
    /// that answer, or where the page's hiding drops it.
    Lifetime loading_;
};

}  // namespace drawpulse
