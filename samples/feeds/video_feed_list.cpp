/*
 * Downloads a video feed into a cache file, parses that file and shows one row per entry. Opening
 * the scene and reloading share one path: check the network, fetch, then process the file; without
 * a network, the file from an earlier load is processed instead. A row's index is also its story's
 * index in the stored entries, which drawing and tapping rely on, so the rows are deleted before
 * the entries are replaced. The activity indicator goes on at the start of a load and off at its
 * success, at its failure or when the scene hides.
 */
#include "samples/feeds/video_feed_list.h"

#include <algorithm>
#include <cstdio>

#include "samples/feeds/feed_parser.h"
#include "samples/sample_look.h"
#include "samples/sample_row.h"
#include "shell/params.h"
#include "shell/reload_triggers.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

/// "2013-11-05T14:30:00Z" gives "11/05/2013 14:30", and any other form an empty text.
std::string dateLine(const std::string& pubDate) {
    // Each buffer is one longer than the width in its format, for the closing null.
    char year[5], month[3], day[3], hour[3], minute[3], colon[2];
    const int fields = std::sscanf(pubDate.c_str(), " %4[0-9]-%2[0-9]-%2[0-9]T%2[0-9]:%2[0-9]%1[:]",
                                   year, month, day, hour, minute, colon);
    // The sixth field is the colon after the minutes. "2013-11-05T14:30" ends before it, yields 5
    // and so gives an empty text. The digits are shown as they stand, with no change of time zone.
    if (fields != 6) return "";
    return std::string(month) + '/' + day + '/' + year + ' ' + hour + ':' + minute;
}

bool isPicture(const XmlAttributes& enclosure) {
    const std::string type = attributeOf(enclosure, "type").value_or("");
    return type == "image/jpeg" || type == "image/jpg" || type == "image/png";
}

// The first row with "image/png" gives "image_  1.png", as the number is padded with spaces to
// three places. The name depends on row and type alone, so later loads use the same names again.
std::string pictureFile(const Row& row, const std::string& type) {
    char name[40];
    std::snprintf(name, sizeof name, "image_%3zu.%s", row.index() + 1,
                  split(type, '/').back().c_str());
    return name;
}

void showPicture(Row& row, std::shared_ptr<const Picture> picture) {
    // As high as the list icon, unless it would then reach the title.
    constexpr Size kRoom{38, 40};
    auto& image = row.add<Image>({.at = {2, 4}, .anchor = kTopLeft, .picture = std::move(picture)});
    // Fits the picture into 38 by 40 with its proportions kept. One of 400 by 300 becomes 28.5
    // high, by its width; one of 300 by 400 would be 50.7 high and is held to 40.
    image.scaleToHeight(std::min(kRoom.height, kRoom.width * image.height() / image.width()));
    image.setAlpha(0);
    transition(image, {.time = 100ms, .alpha = 1});
}

}  // namespace

VideoFeedList::VideoFeedList(const Setup& setup, App& app) : Scene(setup), app_(app) {
    const auto [width, height] = app.platform.stage.screen().size;
    addSampleBackground(view());
    const double bar = newNavigationBar(view(), sampleBar("Tessaplex Video")).height();
    view().add<Shape>(Rect{0, bar, width, height - bar - 50}, grey(0.8));
    auto& spinner = view().add<Spinner>({.at = {width / 2, bar + 20}});
    spinner.setVisible(false);
    // The list has no background of its own, so the grey shape behind it shows through. Its scroll
    // listener gets the reload and the spinner.
    myList_ =
        &view().add<ListView>({.frame = {0, bar, width, height - bar},
                               .background = kTransparent,
                               .onRowRender = std::bind_front(&VideoFeedList::onRowRender, this),
                               .onRowTouch = std::bind_front(&VideoFeedList::onRowTouch, this),
                               .onScroll = tableViewListener([this] { reloadTable(); }, &spinner)});
}

void VideoFeedList::show(Phase phase) {
    if (phase != Phase::Did) return;
    // The params are read on each visit, so the same scene object can show another feed the next
    // time.
    const auto entry = params<Params>();
    displayFeed(entry.feedName, {entry.feedURL});
    addReloadBar(*this, [this] { reloadTable(); });
}

void VideoFeedList::hide(Phase phase) {
    if (phase != Phase::Will) return;
    myList_->deleteAllRows();
    // A load that is still under way ends with the visit.
    app_.platform.dialogs.setActivityIndicator(false);
}

void VideoFeedList::displayFeed(const std::string& feedName, const Request& feedURL) {
    app_.platform.dialogs.setActivityIndicator(true);
    // The callbacks run after this method has returned, so they copy the name and the request
    // instead of keeping the references. Both are tied to the time the scene is shown.
    app_.testNetworkConnection(whileShown(), [=, this](bool reachable) {
        if (!reachable) return processFeed(feedName);
        app_.platform.downloads.fetch(feedURL, feedName, whileShown(), [=, this](Outcome outcome) {
            if (outcome == Outcome::Arrived) return processFeed(feedName);
            reportFailure();
        });
    });
}

void VideoFeedList::reloadTable() {
    const auto entry = params<Params>();
    const std::string now = std::to_string(app_.platform.clock.wallTime());
    // The time makes the address differ on each reload, so that a cache on the way does not answer
    // with an old copy. The file name stays the same, so offline visits find the newest feed.
    displayFeed(entry.feedName, {entry.feedURL, {{"cacheBust", now}}});
}

void VideoFeedList::processFeed(const std::string& feedName) {
    const FeedParser youtube(FeedFormat::YouTube, app_.platform.files,
                             std::bind_front(&Console::print, &app_.console));
    auto feed = youtube.feed(feedName, Folder::Caches);
    // A file that cannot be read ends here, before anything is deleted, so the list keeps the rows
    // it had.
    if (!feed) return reportFailure();

    app_.platform.dialogs.setActivityIndicator(false);
    myList_->deleteAllRows();
    // Must come after the rows are gone and before showTableView, which counts the stories and
    // whose rows are drawn from them.
    stories_ = std::move(feed->items);
    showTableView();
}

void VideoFeedList::reportFailure() const {
    app_.platform.dialogs.setActivityIndicator(false);
    app_.platform.dialogs.showAlert(downloadAlert());
}

// Adds only the difference between rows and stories: with 3 old rows left and 5 stories it would
// add 2. That is why processFeed empties the list first.
void VideoFeedList::showTableView() {
    while (myList_->rowCount() < stories_.size()) myList_->insertRow(kSampleRow);
}

void VideoFeedList::onRowRender(Row& row) const {
    const FeedItem& story = stories_[row.index()];
    // With "embedded" the picture comes from the story itself, and a story without one gets no
    // icon. Any other value gives each row the same list icon.
    if (params<Params>().icons == "embedded") {
        fetchPicture(row, story);
    } else {
        row.add<Image>(app_.myApp.icons, kListIconFrame, Point{20, row.size().height / 2});
    }
    drawSampleRow(row, app_.myApp,
                  cutTitle(story.title.value_or(""), titleLength(row.size().width)),
                  dateLine(story.pubDate.value_or("")));
}

void VideoFeedList::fetchPicture(Row& row, const FeedItem& story) const {
    const auto enclosure = std::ranges::find_if(story.enclosures, isPicture);
    if (enclosure == story.enclosures.end()) return;

    const std::string url = attributeOf(*enclosure, "url").value_or("");
    // The type is sure to be there, since isPicture accepted this enclosure by it.
    const std::string file = pictureFile(row, enclosure->at("type"));
    // The callback holds the row by reference, so it must not outlive it; the row's lifetime is
    // passed along for that reason.
    app_.platform.downloads.fetch({url}, file, row.lifetime(), [=, this, &row](Outcome outcome) {
        const auto path = app_.platform.files.path(file, Folder::Caches);
        // A failed download, a missing path and a file that does not load all end as a null
        // picture, and so in the one message below.
        auto picture =
            outcome == Outcome::Arrived && path ? row.stage().graphics().load(*path) : nullptr;
        if (picture) return showPicture(row, std::move(picture));
        app_.console.print("Picture download failed: " + url);
    });
}

void VideoFeedList::onRowTouch(std::size_t index, RowPhase phase) const {
    if (phase != RowPhase::Release) return;
    // The story travels as the overlay's params, from which StoryOverlay reads its FeedItem.
    app_.platform.scenes.showOverlay(params<Params>().displayMode, slideIn(stories_[index]));
}

}  // namespace drawpulse
