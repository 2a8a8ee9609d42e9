/*
 * Lets a listed scene be entered by name, with parameters made up for it. A table pairs each name
 * with an Enter function, often one built by page or overlay, which go to a fresh page or show a
 * modal overlay and ask a SampleParams function for the parameters. sceneNames and enterScene both
 * read that table, so a new entry serves the two at once.
 */
#include "app/scene_entries.h"

#include <algorithm>

#include "renderer/story.h"
#include "samples/accounts/accounts.h"
#include "samples/feeds/feed.h"
#include "samples/gallery/photo_gallery.h"
#include "samples/gallery/slide_view.h"
#include "screens/results/earlier_state_pages.h"
#include "shell/params.h"
#include "shell/scene_names.h"
#include "shell/state_chooser.h"

namespace drawpulse {
namespace {

using Enter = std::function<void(App&, const std::string& name)>;
using SampleParams = std::function<std::any(App&, const std::string& name)>;

Params firstGame(App& app, const std::string& name) {
    const Settings settings = app.stored.settings().value_or(Settings{});
    // Settings that are not stored, or whose menu is empty, give a default MenuData, so the page
    // still gets parameters, only without a stored game.
    const MenuData game = settings.menuInfo.empty() ? MenuData{} : settings.menuInfo.front();
    // The cache file's name is made from the scene's name and the game's id together, so two pages
    // of one game do not start from the same text.
    return {.stateNum = settings.stateNum,
            .gameID = game.gameId,
            .gameName = game.gamename,
            .feedName = cacheFileOf(name + game.gameId)};
}

/// With a game, for the page that reloads one.
Params policyTitle(App& app, const std::string& name) {
    Params params = firstGame(app, name);
    params.gameName = "Privacy Policy";
    return params;
}

SampleParams fixed(std::any params = {}) {
    return [params = std::move(params)](App&, const std::string&) { return params; };
}

Enter page(SampleParams params = fixed()) {
    // The parameters are worked out on entering, when there is an App to ask. Building the table
    // needs none, which is why sceneNames can do it too.
    return [params = std::move(params)](App& app, const std::string& name) {
        app.goToFresh(name, {.params = params(app, name)});
    };
}

Enter overlay(SampleParams params = fixed()) {
    return [params = std::move(params)](App& app, const std::string& name) {
        app.platform.scenes.showOverlay(name, {.isModal = true, .params = params(app, name)});
    };
}

void enterPleaseWait(App& app, const std::string& name) {
    app.myApp.currentScene = scene::kStatePage;
    page()(app, name);
}

/// Only the service knows on which dates the game was drawn.
void enterPayouts(App& app, const std::string& name) {
    Params draw = firstGame(app, name);
    // The overlay is shown from the callback, which may run after enterScene has returned, so name
    // and draw are captured by value.
    app.platform.downloads.request(
        app.service.gameDocument("gamepage", draw.gameID), app.lifetime(),
        [&app, name, draw](const std::optional<std::string>& body) mutable {
            // A missing body is read as an empty one. The first story that has a date sets it and
            // later ones are passed over: with no date, 5 May and 4 May in turn, the draw gets 5
            // May. If none has a date, the title ends after its colon.
            for (const Story& story : decodeStories(body.value_or(""))) {
                if (draw.date.empty()) draw.date = story.info.date.value_or("");
            }
            draw.pageTitle = "Payouts: " + draw.date;
            overlay(fixed(draw))(app, name);
        });
}

/// For the sample service's feed, whose entries open in the overlay `displayMode`.
SampleParams videoFeed(const char* displayMode) {
    // Captures the pointer and not the text, so displayMode must stay valid for as long as the
    // function is kept.
    return [displayMode](App& app, const std::string&) {
        return Params{.feedName = "videos.xml",
                      .feedURL = app.service.videoFeed(),
                      .icons = "embedded",
                      .displayMode = displayMode};
    };
}

FeedItem sampleStory(App& app, const std::string&) {
    return {.title = "Welcome to Drawpulse",
            .link = app.config.videoSite + "/watch?v=dpSample_01",
            .description = "<p>A short tour, from picking a state to <b>reading a draw</b>.</p>"};
}

/// Where no account is stored, submitting the form stores this one.
Account firstAccount(App& app, const std::string&) {
    const std::vector<Account> accounts = Accounts(app.platform.files).all();
    if (!accounts.empty()) return accounts.front();
    return {.firstName = "Tess", .lastName = "O'Hara", .email = "tess@mail.example"};
}

void enterLauncher(App& app, const std::string& name) {
    using namespace scene;
    const auto opener = [&app](const char* target) {
        return [&app, target] { enterScene(app, target); };
    };
    // Goes to the same scene as showScreen4, but with kWebPage as the display mode, where the
    // table's entry for kFeed2 has kVideoViewer. That is why it calls page itself and does not go
    // through enterScene.
    app.myApp.showScreen2 = [&app] { page(videoFeed(kWebPage))(app, kFeed2); };
    app.myApp.showScreen3 = opener(kPhotoGallery);
    app.myApp.showScreen4 = opener(kFeed2);
    app.myApp.showScreen5 = opener(kMapScene);
    app.myApp.showScreen6 = opener(kDataTable);
    // The callbacks are set first, so that they are in place when the page comes up.
    page()(app, name);
}

/// Not modal: nothing closes this overlay, and it would lock the page beneath for good.
void enterPause(App& app, const std::string& name) {
    app.platform.scenes.showOverlay(name);
}

struct SceneEntry {
    std::string name;
    Enter enter;
    /// A page that leaves no room for the banner would be partly covered by it.
    bool hidesBanner = false;
};

// Built anew on each call. The names must differ: enterScene does not stop at a match, so a name
// listed twice would be entered twice.
std::vector<SceneEntry> sceneEntries() {
    using namespace scene;
    return {
        {kFeed, page(fixed(chooserParams("states.rss")))},
        {kPleaseWait, enterPleaseWait},

        {kStatePage, page()},
        {kGamePage, page(firstGame)},
        {kGamePage2, page(firstGame)},
        {kPayouts, enterPayouts},
        {kNumbersAnalysis, page(firstGame)},
        {kPredictions, page(firstGame)},
        {kRandomGenerator, page(firstGame)},
        {kStatePageNowCopy, page()},
        {kStatePageOld, page()},

        {kSettings, page()},
        {kSettings2, page()},
        {kPrivacy, page(policyTitle)},
        {kPrivacyPolicy, overlay()},
        {kPrivacyCopy, page(policyTitle), true},
        {kBlank, page(policyTitle), true},
        {kPrivacyPolicyCopy, overlay()},
        {kSettingsBackup, page(), true},
        {kRandomGenerator2, page(), true},

        {kFeed2, page(videoFeed(kVideoViewer)), true},
        {kWebPage, overlay(sampleStory)},
        {kVideoViewer, overlay(sampleStory)},
        {kDataTable, page(fixed(Params{.pageTitle = "Accounts"})), true},
        {kRegistration, overlay()},
        {kEditUser, overlay(firstAccount)},
        {kPhotoGallery, page(), true},
        {kSlideView, overlay(fixed(SlideView::Params{photoFiles()}))},
        {kMapScene, page(), true},
        {kMenu, enterLauncher, true},
        {kMenuTest, overlay()},
        {kSlideMenu, overlay()},
        {kPause, enterPause},
    };
}

}  // namespace

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    std::ranges::transform(sceneEntries(), std::back_inserter(names), &SceneEntry::name);
    return names;
}

void enterScene(App& app, const std::string& name) {
    for (const SceneEntry& entry : sceneEntries()) {
        if (entry.name != name) continue;
        // Comes before entering, so that the page does not come up with the banner still over it.
        if (entry.hidesBanner) app.platform.ads.hideBanner();
        entry.enter(app, name);
    }
}

}  // namespace drawpulse
