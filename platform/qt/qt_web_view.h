#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/qt/offscreen_widget.h"
#include "platform/web_view.h"

namespace drawpulse {

/// A page of Qt WebEngine. A drag or the wheel scrolls it, and a tap is a click. Where the
/// engine's module cannot be loaded, the view says so.
class QtWebView : public WebView {
public:
    /// What all the views of a window share.
    struct Surroundings {
        /// Where a file that a page offers would be saved. None is.
        std::filesystem::path temporaryFolder;
        /// The results service's address. Of this machine, a page reaches it alone (`mayReach`).
        std::string service;
    };

    /// `localPage` is the content of the options' file.
    QtWebView(Stage& stage, const Options& options, std::optional<std::string> localPage,
              const Surroundings& surroundings);

private:
    void drawContent(Canvas& canvas) const override;
    void follow(const Touch& touch);

    std::optional<OffscreenWidget> page_;
    bool isDragging_ = false;
    /// How far the page has followed a touch that began on it.
    std::optional<Point> finger_;
};

}  // namespace drawpulse
