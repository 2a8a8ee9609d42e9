#pragma once

#include <optional>
#include <string>

#include "tools/sample_service/calendar.h"

namespace drawpulse::sample_service {

/// The Atom feed of an invented video channel, whose pictures are served from `origin`.
std::string videoFeed(const std::string& origin, Day today);

/// The PNG at this path, if the feed names one there.
std::optional<std::string> videoPicture(const std::string& path);

}  // namespace drawpulse::sample_service
