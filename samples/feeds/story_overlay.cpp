/*
 * Shows one feed story in a web view that loads a page written to a temporary file. The
 * constructor draws the background and the bar; once the overlay is up, the page is written, then
 * the web view and the button below it are added, and the view is removed again as the overlay
 * starts to leave. Addresses reach the system by two ways, a tap inside the page and the button,
 * and each checks the scheme first.
 */
#include "samples/feeds/story_overlay.h"

#include "platform/url.h"
#include "samples/feeds/story_page.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

constexpr const char* kPageFile = "story.html";

// An address that does not parse gets the scheme of a default Url, so callers compare one string
// and need no case for failure.
std::string schemeOf(const std::string& address) {
    return parseUrl(address).value_or(Url{}).scheme;
}

}  // namespace

StoryOverlay::StoryOverlay(const Setup& setup, App& app, const StoryOverlayConfig& config)
    : Scene(setup), app_(app), config_(config), story_(params<FeedItem>()) {
    constexpr std::size_t kTitleLength = 16;
    addSampleBackground(view());
    // The fallback stands in for a missing title only; a title that is present but empty is kept.
    auto bar = sampleBar(cutTitle(story_.title.value_or(config.fallbackTitle), kTitleLength),
                         config.barFont);
    bar.leftButton = sampleBackButton([this] { goBack(); }, config.backPhase);
    newNavigationBar(view(), bar);
}

void StoryOverlay::show(Phase phase) {
    if (phase != Phase::Did) return;
    const Stage& stage = app_.platform.stage;
    // The page must be on disk before the web view is added below, because the view opens it by
    // file name.
    writePage();
    // The back key leaves the story as its back arrow does, where the system has one.
    app_.platform.events.key.add(whileShown(), [this](const KeyEvent& key) {
        // On iOS, and for other keys, the event is declined. For the back key each phase is
        // answered with true, though only the release goes back.
        if (key.name != kBackKey || app_.platform.device.os == Os::Ios) return false;
        if (key.phase == KeyEvent::Phase::Up) goBack();
        return true;
    });

    // Leaves 50 above for the bar and 100 below for the button. On a stage 480 high the page runs
    // from 50 to 380, and the button sits at 400.
    const Rect area{0, 50, stage.width(), stage.height() - 150};
    webView_ = app_.platform.views.addWebView(
        view(), {.at = area.center(),
                 .size = area.size(),
                 .file = kPageFile,
                 .onRequest = std::bind_front(&StoryOverlay::webListener, this)});
    view().add<Button>({.at = {stage.width() / 2, stage.height() - 80},
                        .size = Size{300, 32},
                        .face = Button::ImageFace{"images/view_button.png"},
                        .onEvent = inPhase(TouchPhase::Ended, [this] { viewInBrowser(); })});
}

void StoryOverlay::hide(Phase phase) {
    // The view is missing when the overlay never got as far as the Did phase of show, hence the
    // check.
    if (phase == Phase::Will && webView_) webView_->remove();
}

void StoryOverlay::goBack() const {
    app_.platform.scenes.hideOverlay(Effect::SlideRight, 250ms);
}

void StoryOverlay::writePage() const {
    const double width = app_.platform.stage.width();
    // The frame is also empty when the story's link holds no video id, and the page then consists
    // of title and text.
    const std::string frame =
        config_.showsVideo ? videoFrame(story_, app_.config.videoSite, width) : "";
    const std::string page = storyPage(story_, config_.fontSize, frame, app_.config.videoSite);
    if (!app_.platform.files.write(kPageFile, Folder::Temporary, page)) {
        app_.console.print("Create file failed!");
    }
}

void StoryOverlay::webListener(const WebRequest& request) const {
    // Only a person's tap takes a story elsewhere. Every https address stays in the web view, and
    // so the video site's player does.
    const std::string scheme = schemeOf(request.address);
    if (!request.isTapped || (scheme != "http" && scheme != "mailto")) return;
    app_.console.print("url: " + request.address);
    app_.platform.system.openUrl(request.address);
}

void StoryOverlay::viewInBrowser() const {
    // The link is the feed's to choose, and another scheme could start any program.
    const std::string link = story_.link.value_or("");
    const std::string scheme = schemeOf(link);
    // Here https goes to the system too, unlike in webListener: the button's purpose is to leave
    // the app, while a tapped https link can open in the web view.
    if (scheme == "http" || scheme == "https") app_.platform.system.openUrl(link);
}

}  // namespace drawpulse
