#pragma once

#include <optional>
#include <string>

namespace drawpulse {

/// What an edition of the app is built with. The defaults are those of the all-states edition.
struct Config {
    /// Scheme and host of the results service.
    std::string serviceUrl;
    std::string makerSite = "https://maker.example";
    /// Whose policy the earliest privacy page shows.
    std::string secondSite = "https://second.example";
    std::string adNetworkSite = "https://ads.example";
    std::string videoSite = "https://www.youtube.com";
    /// The site whose answer shows that the network is reachable. The service when absent.
    std::optional<std::string> probeSite;

    /// The name of a single-state edition's state.
    std::optional<std::string> editionState;
    bool adsOn = true;
    bool testMode = false;
    bool showConsent = false;
    bool debugMode = true;
};

}  // namespace drawpulse
