#pragma once

#include <vector>

#include "platform/widgets/list_view.h"
#include "samples/feeds/feed.h"
#include "shell/app.h"

namespace drawpulse {

/// Lists the entries of the video feed that its `Params` name, and opens a tapped one in the
/// overlay that they name.
class VideoFeedList : public Scene {
public:
    VideoFeedList(const Setup& setup, App& app);

private:
    void show(Phase phase) override;
    void hide(Phase phase) override;

    void displayFeed(const std::string& feedName, const Request& feedURL);
    void reloadTable();
    void processFeed(const std::string& feedName);
    void reportFailure() const;
    void showTableView();
    void onRowRender(Row& row) const;
    void fetchPicture(Row& row, const FeedItem& story) const;
    void onRowTouch(std::size_t index, RowPhase phase) const;

    App& app_;
    ListView* myList_ = nullptr;
    std::vector<FeedItem> stories_;
};

}  // namespace drawpulse
