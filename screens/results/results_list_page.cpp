/*
 * Fills a list page from its cache file and downloads that file when it is missing. Once the page
 * is shown, displayFeed either processes the cache or starts the loader's download, whose arrival
 * leads to the same processing. reloadTable fetches regardless of the cache and then returns to
 * displayFeed. Derived pages supply the file name, the request and the game behind a story.
 */
#include "screens/results/results_list_page.h"

#include "shell/reload_triggers.h"
#include "shell/shared_functions.h"

namespace drawpulse {

// The order of the members matters: frameOptions reads config_, and the renderer takes its colours
// from the finished frame.
ResultsListPage::ResultsListPage(const Setup& setup, App& app, ListPageConfig config)
    : Scene(setup),
      app_(app),
      config_(std::move(config)),
      frame_(*this, app, frameOptions()),
      renderer_(app, frame_.adSettings().colors) {}

FrameOptions ResultsListPage::frameOptions() {
    const auto reload = [this] { reloadTable(); };
    // The rows hold no story of their own. Each drawing looks it up by index, so stories_ must
    // match the list.
    const auto onRowRender = [this](Row& row) {
        const Story& story = stories_[row.index()];
        renderer_.onRowRender(row, {story, row.index() + 1, gameOf(story)});
    };
    return {.title = config_.title,
            .isHomePage = config_.isHomePage,
            .onRefresh = reload,
            .stampsCachesFolder = false,
            .coverColor = config_.coverColor,
            .placeList = config_.placeList,
            .list = {.onRowRender = onRowRender,
                     .onRowTouch = config_.onRowTouch,
                     .onScroll = tableViewListener(reload)},
            .sideMenu = {.privacyRemovesHiddenPages = false}};
}

void ResultsListPage::show(Phase phase) {
    for (const char* page : config_.removedPages) app_.platform.scenes.remove(page);
    // The pages above are removed in every phase, but loading waits until the page is fully shown.
    // A page with an empty feed name gets neither a load nor the reload triggers.
    if (phase != Phase::Did || feedName().empty()) return;

    displayFeed();
    const auto reload = [this] { reloadTable(); };
    addReloadListner(*this, app_.myApp.*config_.reloadFlag, reload);
    addReloadBar(*this, reload);
}

bool ResultsListPage::isCached() const {
    return fileExists(app_.platform.files, feedName(), Folder::Caches);
}

void ResultsListPage::displayFeed() {
    if (!isPlainFileName(feedName())) return;
    if (isCached()) return processRSSFeed();
    if (isLoading()) return;
    // Set before the fetch, because the handler clears it. Until then, further calls return above
    // instead of starting a second download.
    loading_ = whileShown();
    app_.platform.downloads.fetch(request(Load::First), feedName(), whileShown(),
                                  [this](Outcome outcome) {
                                      loading_ = {};
                                      if (outcome == Outcome::Arrived) return processRSSFeed();
                                      app_.platform.dialogs.showAlert(downloadAlert());
                                  });
}

void ResultsListPage::processRSSFeed() {
    const auto text = app_.readCached(feedName());
    // An unreadable file leaves the earlier rows and stories in place.
    if (!text) return;
    frame_.stamp(feedName());
    // The old rows go before their stories are replaced, and new rows come only afterwards, so no
    // row is left with an index into the wrong list.
    purgeList();
    stories_ = decodeStories(*text);
    showTableView();
    afterFill();
}

void ResultsListPage::showTableView() {
    for (const Story& story : stories_) {
        // The last height counts for the whole row: {20, 60, 90} gives 90.
        const std::vector<double> rowHeights = renderer_.rowHeights(story);
        frame_.myList().insertRow(
            {.height = rowHeights.empty() ? kDefaultRowHeight : rowHeights.back()});
    }
}

void ResultsListPage::reloadTable() {
    app_.myApp.*config_.reloadFlag = false;
    if (!isPlainFileName(feedName())) return;
    // When the loader's own download is under way, that one tells of a failure.
    app_.platform.downloads.fetch(request(Load::Again), feedName(), whileShown(),
                                  [this, toldByLoader = isLoading()](Outcome outcome) {
                                      // A failure goes unmentioned while there is something to
                                      // show.
                                      if (outcome == Outcome::Arrived) return displayFeed();
                                      // With neither a cache file nor a loader under way at the
                                      // start, displayFeed tries once more as the loader, and a
                                      // failure of that attempt raises the alert.
                                      if (!isCached() && !toldByLoader) displayFeed();
                                  });
}

}  // namespace drawpulse
