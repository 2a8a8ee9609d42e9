/*
 * Builds two privacy pages around a web view that loads a site's policy. The shared constructor
 * sets the look and adds the view, and the derived pages choose the site, the menu entries and the
 * pages to remove. BlankPage also answers the reload triggers, but its download only updates the
 * cache file, the log and the stamp, never the web view.
 */
#include "screens/settings/earlier_privacy_pages.h"

#include "shell/params.h"
#include "shell/reload_triggers.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

// Takes the parameters from the setup because it runs before the base class is constructed. The
// game name replaces any title in the given options.
FrameOptions withEarlierLook(FrameOptions options, const Scene::Setup& setup) {
    options.title = setup.paramsAs<Params>().gameName;
    options.background = grey(0.95);
    return options;
}

}  // namespace

EarlierPrivacyPage::EarlierPrivacyPage(const Setup& setup, App& app, const std::string& site,
                                       FrameOptions options, std::vector<const char*> removedPages)
    : FramedPage(setup, app, withEarlierLook(std::move(options), setup), std::move(removedPages)) {
    const PageMeasures& page = frame().measures();
    // With 400 above the inset and a stamp 20 high, the view is 440 high, still centred on the
    // area below the bar.
    const double height = aboveInset(page).height + 2 * frame().stampHeight();
    app.platform.views.addWebView(frame().content(), {.at = belowBar(page).center(),
                                                      .size = {page.content.width, height},
                                                      .address = site + kPrivacyPolicyPath,
                                                      .loadsOnce = true});
}

PrivacyCopy::PrivacyCopy(const Setup& setup, App& app)
    : EarlierPrivacyPage(setup, app, app.config.makerSite,
                         {.placeList = aboveBanner,
                          .sideMenu = {.firstEntries = {{MenuAction::Settings, MenuAction::Location,
                                                         MenuAction::States}}}},
                         {scene::kGamePage, scene::kStatePage, scene::kSettings}) {}

BlankPage::BlankPage(const Setup& setup, App& app)
    : EarlierPrivacyPage(
          setup, app, app.config.secondSite,
          {.onRefresh = [this] { reloadTable(); },
           .placeList = aboveInset,
           .sideMenu = {.firstEntries = {{MenuAction::Location, MenuAction::States}}}},
          {scene::kGamePage, scene::kStatePage}) {}

void BlankPage::show(Phase phase) {
    // The base removes its pages in every phase; the triggers are added only once the page is
    // fully shown.
    EarlierPrivacyPage::show(phase);
    if (phase != Phase::Did) return;

    displayFeed();
    const auto reload = [this] { reloadTable(); };
    addReloadListner(*this, app().myApp.reloadTrue, reload);
    addReloadBar(*this, reload);
}

std::string BlankPage::feedName() const {
    return cacheFileOf(params<Params>().gameID);
}

void BlankPage::displayFeed() const {
    app().console.print("displayFeed: " + feedName());
}

void BlankPage::reloadTable() {
    // Cleared before the fetch, so a failed download does not leave the reload pending.
    app().myApp.reloadTrue = false;
    app().platform.downloads.fetch(app().service.gameDocument("gamepage", params<Params>().gameID),
                                   feedName(), whileShown(), [this](Outcome outcome) {
                                       // A failure is silent and keeps the old stamp. After the
                                       // page is hidden, the answer is no longer heard, as the
                                       // fetch is bound to whileShown.
                                       if (outcome == Outcome::Failed) return;
                                       displayFeed();
                                       frame().stamp(feedName());
                                   });
}

}  // namespace drawpulse
