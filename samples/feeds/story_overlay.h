#pragma once

#include <string>

#include "samples/feeds/feed.h"
#include "samples/sample_look.h"
#include "shell/app.h"

namespace drawpulse {

/// What sets one story overlay apart from the other.
struct StoryOverlayConfig {
    const char* barFont;
    /// For a story without a title.
    const char* fallbackTitle;
    /// The phase of a press in which the back button acts.
    TouchPhase backPhase;
    /// Of the page, as a CSS length.
    const char* fontSize;
    bool showsVideo = false;
};

constexpr StoryOverlayConfig kWebPageConfig{.barFont = kSystemBoldFont,
                                            .fallbackTitle = "Robin",
                                            .backPhase = TouchPhase::Ended,
                                            .fontSize = "1.1em"};

constexpr StoryOverlayConfig kVideoViewerConfig{.barFont = kSampleFont,
                                                .fallbackTitle = "",
                                                .backPhase = TouchPhase::Began,
                                                .fontSize = "1.0em",
                                                .showsVideo = true};

/// Shows a feed's story, the `FeedItem` that is its params, as a small web page.
class StoryOverlay : public Scene {
public:
    StoryOverlay(const Setup& setup, App& app, const StoryOverlayConfig& config);

private:
    void show(Phase phase) override;
    void hide(Phase phase) override;

    void goBack() const;
    void writePage() const;
    void webListener(const WebRequest& request) const;
    void viewInBrowser() const;

    App& app_;
    StoryOverlayConfig config_;
    FeedItem story_;
    Ref<WebView> webView_;
};

}  // namespace drawpulse
