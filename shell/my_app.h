#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "platform/device.h"
#include "platform/display/image.h"
#include "platform/scenes.h"
#include "shell/colors.h"
#include "shell/config.h"

namespace drawpulse {

/// Whether the edition shows any state that the user chooses, or one alone.
enum class AppType { All, State };

/// Frames of `MyApp::icons`.
constexpr int kListIconFrame = 12;
constexpr int kStateIconFrame = 13;
constexpr int kArrowFrame = 15;

/// The state that all pages share while the app runs. None of it is stored.
struct MyApp {
    MyApp(const Config& config, const Device& device);

    // The pacing of the interstitials, in seconds and page changes.
    std::time_t adTime = 0;
    std::time_t adWait = 1200;
    long pageLoads = 1;
    /// An interstitial is on screen.
    bool intOut = false;
    /// Where to go when an interstitial closes.
    std::string currentScene;
    SceneOptions sceneOptions;

    /// The game page or number tool that is shown next must reload.
    bool reloadTrue = false;
    /// The home page must reload.
    bool reloadTrueStates = false;

    // The edition.
    AppType appType;
    /// Its key in the state edition table.
    std::string state;
    bool adsOn;
    bool testMode;
    bool showConsent;
    std::string iOSID;
    std::string bannerID;
    std::string interstitialID;
    /// What a first start stores. Pages take their colours from the stored file.
    ColorScheme colors;

    // The look.
    std::string font = "fonts/BebasNeueRegular.ttf";
    std::string fontBold = "fonts/PragatiNarrow-Bold.ttf";
    std::string fontBold2 = "fonts/BebasNeueBold.ttf";
    std::string fontRegular = "fonts/PragatiNarrow-Regular.ttf";
    ImageSheet icons{.file = "images/iconSheet.png", .frameSize = {40, 40}, .columns = 5};
    Theme theme = Theme::AndroidLook;
    bool isTall = false;

    // What the buttons of the samples' launcher do. An ordinary run sets none of them.
    std::function<void()> showScreen2;
    std::function<void()> showScreen3;
    std::function<void()> showScreen4;
    std::function<void()> showScreen5;
    std::function<void()> showScreen6;
};

/// What the app has learnt about its surroundings in this run.
struct GlobalData {
    double bannerHeight = 0;
    std::optional<int> apiLevel;
};

}  // namespace drawpulse
