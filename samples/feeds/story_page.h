#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "samples/feeds/feed.h"

// The small web page in which a feed's story is shown.

namespace drawpulse {

/// The id in a link of the form ".../watch?v=ID" or ".../shorts/ID", if it is a well-formed one.
std::optional<std::string> videoId(std::string_view link);

/// A 16:9 frame with the site's player. Empty when the story links to no video.
std::string videoFrame(const FeedItem& story, const std::string& videoSite, double contentWidth);

/// The title, then `frame`, then the story's own HTML, which only the web view's rule for local
/// pages makes harmless. Scripts do run in frames, so those may come from `videoSite` alone.
/// `fontSize` is a CSS length.
std::string storyPage(const FeedItem& story, const std::string& fontSize, const std::string& frame,
                      const std::string& videoSite);

}  // namespace drawpulse
