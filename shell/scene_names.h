/*
 * Names the scenes in one place, so that the code that registers a page and the code that goes to
 * it share one string. Start-up registers two of them, and the side menu and the frame's back
 * button go to others.
 */
#pragma once

// Pages reach each other by these names only.

namespace drawpulse::scene {

// Registered for the state chooser. Start-up opens it when no page is due first and the edition
// has no state yet.
constexpr const char* kFeed = "feed";
constexpr const char* kPleaseWait = "pleaseWait";
constexpr const char* kStatePage = "statePage";
constexpr const char* kGamePage = "gamePage";
// The side menu uses this name when a game is chosen on `kGamePage`, so that the move leads to
// another scene.
constexpr const char* kGamePage2 = "gamePage2";
constexpr const char* kPayouts = "payouts";
constexpr const char* kNumbersAnalysis = "numbersAnalysis";
constexpr const char* kPredictions = "predictions";
constexpr const char* kRandomGenerator = "randomGenerator";
constexpr const char* kSettings = "settings";
constexpr const char* kSettings2 = "settings2";
constexpr const char* kPrivacy = "privacy";
constexpr const char* kPrivacyPolicy = "privacyPolicy";

// Earlier forms of the settings, privacy and consent pages, to which no page leads.
constexpr const char* kPrivacyCopy = "privacy copy";
constexpr const char* kBlank = "blank";
// The space is part of the name.
constexpr const char* kPrivacyPolicyCopy = "privacyPolicy copy";
constexpr const char* kSettingsBackup = "settingsBackup";
constexpr const char* kRandomGenerator2 = "randomGenerator2";

// The sample screens.
constexpr const char* kMenu = "menu";
constexpr const char* kMenuTest = "menuTest";
constexpr const char* kSlideMenu = "slideMenu";
constexpr const char* kPause = "pause";
constexpr const char* kPhotoGallery = "photogallery";
constexpr const char* kSlideView = "slideView";
constexpr const char* kMapScene = "mapscene";
constexpr const char* kFeed2 = "feed2";
constexpr const char* kWebPage = "webpage";
constexpr const char* kVideoViewer = "videoviewer";
constexpr const char* kDataTable = "datatable";
constexpr const char* kRegistration = "registration";
constexpr const char* kEditUser = "edituser";

}  // namespace drawpulse::scene
