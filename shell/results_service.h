#pragma once

#include <string>

#include "platform/dialogs.h"
#include "platform/downloads.h"

namespace drawpulse {

// The names under which documents lie in the caches folder.
constexpr const char* kStateListFile = "statesJsonArray.rss";
constexpr const char* kHomePageFile = "states.rss";

/// Where a site keeps its privacy policy.
constexpr const char* kPrivacyPolicyPath = "/privacypolicy.html";

inline std::string cacheFileOf(const std::string& id) {
    return id + ".rss";
}

/// What the user is told when a document that is not cached cannot be fetched.
inline Alert downloadAlert() {
    return {"TessaplexSDK", "Feed temporarily unavaialble."};
}

/// The requests that the results service answers.
class ResultsService {
public:
    explicit ResultsService(std::string url);

    Request stateList() const { return statePage("All"); }
    Request statePage(const std::string& stateID) const;
    /// `script` is "gamepage" or the name of a number tool.
    Request gameDocument(const std::string& script, const std::string& gameId) const;
    /// The game page's document from its older address.
    Request legacyGamePage(const std::string& gameId) const;
    Request payouts(const std::string& gameId, const std::string& date) const;
    Request jackpot(const std::string& gameId, const std::string& date) const;
    std::string privacyPolicy() const { return url_ + kPrivacyPolicyPath; }
    /// Only the sample service has one.
    std::string videoFeed() const { return url_ + "/videos.xml"; }

private:
    std::string url_;
};

}  // namespace drawpulse
