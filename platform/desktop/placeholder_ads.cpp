/*
 * Plays the part of an ad plug-in with drawn banners and interstitials and reports each step as an
 * event. Events pass through post() and the stage's clock, so the listener isn't called from
 * inside the method that caused them. An interstitial goes from load() to a Loaded event, which
 * sets the flag that showInterstitial() uses up; the cover then stays until the button or the back
 * key closes it.
 */
#include "platform/desktop/placeholder_ads.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/button.h"

namespace drawpulse {
namespace {

constexpr Size kBannerSize{320, 50};
constexpr Color kPaper{0.93, 0.94, 0.96};
constexpr Color kSlate{0.38, 0.43, 0.5};
constexpr Color kNight{0.13, 0.15, 0.19};

// The mark scales with its height: 20 gives a plate 30 by 20 with corners of 4 and letters of size
// 12.
void addAdMark(Group& group, Point at, double height) {
    group.add<Shape>(
        {.at = at, .size = {1.5 * height, height}, .fill = kSlate, .cornerRadius = height / 5});
    group.add<Text>({.text = "Ad", .at = at, .font = kSystemBoldFont, .size = 0.6 * height});
}

}  // namespace

PlaceholderAds::PlaceholderAds(Stage& stage, AppEvents& events)
    : stage_(stage),
      interstitial_(stage, events, Layer::Interstitial, [this] { closeInterstitial(); }) {
    events.resize.add(life_.lifetime(), [this] {
        // The banner's width and middle depend on the stage, so it is built anew at the same
        // height. Its y is read before showBanner() removes the old group.
        if (banner_) showBanner(banner_->y());
    });
}

void PlaceholderAds::start(bool /*testMode*/, Lifetime owner,
                           std::function<void(const AdEvent&)> listener) {
    // Replaces any earlier owner and listener. post() reads both on delivery, so events still
    // waiting from before go to the new listener.
    owner_ = std::move(owner);
    listener_ = std::move(listener);
    post({AdEvent::Phase::Started});
}

// Nothing is fetched and the unit id plays no part: a load of any type is answered with Loaded.
void PlaceholderAds::load(AdType type, const std::string& /*unitId*/) {
    post({AdEvent::Phase::Loaded, type});
}

double PlaceholderAds::bannerHeight() const {
    return kBannerSize.height;
}

void PlaceholderAds::showBanner(double top) {
    hideBanner();
    Group& banner = stage_.layer(Layer::Banner).add<Group>(Point{stage_.center().x, top});
    banner_ = banner;
    banner.blockInput();

    // On a stage narrower than 320 the banner shrinks to the stage's width, while its height stays
    // at 50, as bannerHeight() promises. The mark is placed from the left edge, at 28 - 160 = -132
    // for the full width.
    const double width = std::min(kBannerSize.width, stage_.width());
    const double middle = kBannerSize.height / 2;
    banner.add<Shape>({.size = {width, kBannerSize.height},
                       .fill = kPaper,
                       .stroke = {grey(0.82), 1},
                       .anchor = kTopEdge});
    addAdMark(banner, {28 - width / 2, middle}, 20);
    banner.add<Text>(
        {.text = "Placeholder banner", .at = {0, middle}, .size = 15, .color = kSlate});
}

void PlaceholderAds::hideBanner() {
    if (banner_) banner_->remove();
}

void PlaceholderAds::showInterstitial() {
    // A second call while the ad is up does nothing and posts no event.
    if (interstitial_.isUp()) return;
    // One load pays for one showing. Without a load the caller gets Closed with no Displayed
    // before it, so code that waits for the end of the ad still goes on.
    if (!std::exchange(interstitialLoaded_, false)) return closeInterstitial();
    interstitial_.raise(kNight, [this](Group& view) { drawInterstitial(view); });
    post({AdEvent::Phase::Displayed, AdType::Interstitial});
}

void PlaceholderAds::drawInterstitial(Group& view) {
    Group& middle = view.add<Group>(stage_.center());
    addAdMark(middle, {0, -90}, 56);
    middle.add<Text>(
        {.text = "Placeholder interstitial", .at = {0, -24}, .font = kSystemBoldFont, .size = 22});
    middle.add<Text>({.text = "A phone shows a full-screen ad here.",
                      .at = {0, 6},
                      .size = 14,
                      .color = grey(0.72)});
    middle.add<Button>(
        {.at = {0, 76},
         .size = Size{160, 44},
         .face = Button::RoundedFace{.cornerRadius = 22, .fill = {kPaper, grey(0.75)}},
         .label = "Close",
         .font = kSystemBoldFont,
         .fontSize = 16,
         .labelColor = {kNight, kNight},
         .onEvent = inPhase(TouchPhase::Ended, [this] { closeInterstitial(); })});
}

// Also reached when no ad is up, from showInterstitial(); lower() then has nothing to remove, and
// Closed is posted all the same.
void PlaceholderAds::closeInterstitial() {
    interstitial_.lower();
    post({AdEvent::Phase::Closed, AdType::Interstitial});
}

void PlaceholderAds::post(AdEvent event) {
    stage_.clock().post(life_.lifetime(), [this, event] {
        // The flag is set on delivery, not in load(), so it turns true together with the event. It
        // stands before the owner's check and is therefore set even when nobody is left to be
        // told.
        if (event.phase == AdEvent::Phase::Loaded && event.type == AdType::Interstitial) {
            interstitialLoaded_ = true;
        }
        if (owner_.hasEnded()) return;
        const auto listener = listener_;  // It may start the plug-in again.
        listener(event);
    });
}

}  // namespace drawpulse
