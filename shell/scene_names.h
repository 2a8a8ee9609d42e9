#pragma once

// Pages reach each other by these names only.

namespace drawpulse::scene {

constexpr const char* kFeed = "feed";
constexpr const char* kPleaseWait = "pleaseWait";
constexpr const char* kStatePage = "statePage";
constexpr const char* kGamePage = "gamePage";
constexpr const char* kGamePage2 = "gamePage2";
constexpr const char* kPayouts = "payouts";
constexpr const char* kNumbersAnalysis = "numbersAnalysis";
constexpr const char* kPredictions = "predictions";
constexpr const char* kRandomGenerator = "randomGenerator";
constexpr const char* kSettings = "settings";
constexpr const char* kSettings2 = "settings2";
constexpr const char* kPrivacy = "privacy";
constexpr const char* kPrivacyPolicy = "privacyPolicy";

}  // namespace drawpulse::scene
