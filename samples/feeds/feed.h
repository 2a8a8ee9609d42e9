#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/xml.h"

namespace drawpulse {

/// Absent when the element is missing or carries no text.
using FeedText = std::optional<std::string>;

/// One story of a feed.
struct FeedItem {
    FeedText title;
    FeedText link;
    FeedText pubDate;
    FeedText description;
    FeedText author;
    FeedText contentEncoded;
    std::vector<XmlAttributes> enclosures;
    /// The element's attributes in RSS, its text in a video feed.
    std::variant<std::monostate, XmlAttributes, std::string> thumbnail;

    // RSS only.
    FeedText dcCreator;
    FeedText guid;
    FeedText comments;
    FeedText source;

    // Video feeds only.
    FeedText youTubeId;
};

/// What a feed file holds.
struct Feed {
    struct Syndication {
        FeedText updateFrequency;
        FeedText updatePeriod;
    };

    FeedText title;
    FeedText link;
    FeedText description;
    /// In the order of the document.
    std::vector<FeedItem> items;

    // RSS only.
    FeedText lastBuildDate;
    FeedText language;
    FeedText generator;
    FeedText pubDate;
    FeedText ttl;
    FeedText managingEditor;
    FeedText webMaster;
    FeedText rating;
    FeedText image;
    Syndication sy;

    // Atom and video feeds only.
    FeedText subtitle;
    FeedText id;
    FeedText updated;
    FeedText rights;
};

}  // namespace drawpulse
