#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "samples/feeds/feed.h"

namespace drawpulse {

/// RSS 2.0, Atom, and the Atom of a video channel with its "yt:" and "media:" elements.
enum class FeedFormat { Rss, Atom, YouTube };

/// Reads the feed files of one format. Of two elements with the same name, the later one counts.
class FeedParser {
public:
    /// Writes one line to the console.
    using Print = std::function<void(const std::string&)>;

    FeedParser(FeedFormat format, const Files& files, Print print);

    /// Nothing when the file cannot be opened or is not well-formed.
    std::optional<Feed> feed(std::string_view filename = "index.rss",
                             Folder base = Folder::Caches) const;

private:
    Feed rssFeed(const XmlElement& channel) const;
    FeedItem rssItem(const XmlElement& element) const;
    Feed atomFeed(const XmlElement& root) const;
    FeedItem atomEntry(const XmlElement& element) const;
    void readVideoField(const XmlElement& field, FeedItem& item) const;
    void printCount(const XmlElement& parent) const;

    FeedFormat format_;
    const Files& files_;
    Print print_;
};

}  // namespace drawpulse
