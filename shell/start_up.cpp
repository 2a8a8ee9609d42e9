/*
 * Takes the app from launch to its first page. The constructor sets up the display, stores the ad
 * settings, empties the caches folder and requests the state list. When the list arrives, the home
 * page or the state chooser opens; when it does not, an alert and a screen for trying again
 * appear, and a retry repeats the request without the rest of the set-up.
 */
#include "shell/start_up.h"

#include "shell/app_listeners.h"
#include "shell/please_wait.h"
#include "shell/scene_frame.h"
#include "shell/scene_names.h"
#include "shell/state_chooser.h"

namespace drawpulse {
namespace {

struct OsNames {
    const char* platform;
    const char* branch;
};

// Whatever is neither iOS nor Android gets the last pair.
OsNames namesOf(Os os) {
    if (os == Os::Ios) return {"ios", "IOS"};
    if (os == Os::Android) return {"android", "ANDROID"};
    return {"winphone", "ELSE"};
}

void logEdition(const App& app) {
    const OsNames names = namesOf(app.platform.device.os);
    const std::string type = app.myApp.appType == AppType::All ? "APP TYPE ALL" : "APP TYPE STATE";
    app.console.print(std::string("Platform is: ") + names.platform);
    app.console.print("SETTINGS STATE");
    app.console.print(type);
    app.console.print(type + " " + names.branch);
}

}  // namespace

// `hadSettings_` is read once here, so settings stored later do not change which page opens first.
// The bar is measured before the ad settings are created and the advertising starts, since both
// take its height. The caches folder must be emptied before the request, or the new state list
// could be deleted with the old files.
StartUp::StartUp(App& app, std::function<void()> onFirstPage)
    : app_(app),
      onFirstPage_(std::move(onFirstPage)),
      hadSettings_(app.stored.settings().has_value()),
      refresh_(app) {
    logEdition(app);
    setUpDisplay();
    const double barHeight = measureFrameBar(app.platform.stage);
    app.stored.createAdSettings(barHeight);
    deleteFilesDirectory();
    showScreen2();
    advertising_.emplace(app, barHeight);
    listenToAppEvents(app);
}

void StartUp::setUpDisplay() {
    Platform& platform = app_.platform;
    platform.system.setStatusBar(StatusBar::Translucent);
    platform.stage.setBackground(kWhite);
    platform.stage.setTheme(app_.myApp.theme);
    platform.scenes.setFadeOpacity(1);  // A fade is a plain cut.

    const Size pixels = platform.stage.screen().pixelSize();
    // Strictly more than 1.5: 640 by 960 is not tall, 640 by 1136 is.
    app_.myApp.isTall = pixels.height > 1.5 * pixels.width;
}

void StartUp::deleteFilesDirectory() {
    Files& files = app_.platform.files;
    // A folder goes too: one that took a cached file's name would keep the file from being made.
    for (const Files::Entry& entry : files.list(Folder::Caches)) {
        files.remove(entry.name, Folder::Caches);
    }
}

void StartUp::showScreen2() {
    Platform& platform = app_.platform;
    platform.scenes.removeHidden();
    platform.dialogs.setActivityIndicator(true);
    // Also called for each retry. The callback uses this object, so the request is tied to the
    // lifetime of `life_`.
    platform.downloads.fetch(app_.service.stateList(), kStateListFile, life_.lifetime(),
                             [this, &platform](Outcome outcome) {
                                 platform.dialogs.setActivityIndicator(false);
                                 // Any other outcome leads to the retry screen.
                                 if (outcome == Outcome::Arrived) return openFirstPage();
                                 platform.dialogs.showAlert(downloadAlert());
                                 offerRetry();
                             });
}

void StartUp::openFirstPage() {
    // The chooser opens only in the edition for all states, when no settings were stored at launch
    // and no first-page callback was given.
    const bool toHomePage = hadSettings_ || app_.myApp.appType == AppType::State || onFirstPage_;
    // The home page needs a state now, and the refresh's own download may still be under way.
    if (toHomePage && app_.stored.settings().value_or(Settings{}).stateID.empty()) refresh_.apply();

    app_.goToFresh(
        toHomePage ? scene::kStatePage : scene::kFeed,
        {.effect = Effect::CrossFade, .time = 250ms, .params = chooserParams("startup.rss")});
    // Called after the page change has been requested, so that what it does comes on top of that
    // request.
    if (onFirstPage_) onFirstPage_();
}

// The text, the tap area and the resume listener all hang on one group. Removing it takes the
// screen away and ends the listening, so a later resume does not fetch again.
void StartUp::offerRetry() {
    Stage& stage = app_.platform.stage;
    auto& emptyScreen = stage.layer(Layer::Pages).add<Group>();
    emptyScreen.add<Text>({.text = "Tap to try again.",
                           .at = stage.center(),
                           .font = app_.myApp.fontRegular,
                           .size = 24,
                           .color = kBlack});
    auto& tapTarget = emptyScreen.add<HitArea>(stage.screen().area());
    const auto retry = [this, &emptyScreen] {
        // The old screen goes before the new request; another failure then lays a fresh one
        // instead of stacking a second on the first.
        emptyScreen.remove();
        showScreen2();
        return true;
    };
    tapTarget.onTap(retry);
    // Coming back to the app counts as a retry too, since the user may have restored the
    // connection meanwhile.
    app_.platform.events.system.add(emptyScreen.lifetime(), [retry](SystemEvent event) {
        if (event == SystemEvent::Resume) retry();
    });
}

void addShellScenes(App& app) {
    // `std::ref` lets the scenes be made with the one App rather than a copy of it.
    app.platform.scenes.add<StateChooser>(scene::kFeed, std::ref(app));
    app.platform.scenes.add<PleaseWait>(scene::kPleaseWait, std::ref(app));
}

}  // namespace drawpulse
