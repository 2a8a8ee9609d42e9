#pragma once

#include <QEvent>
#include <QPointF>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/qt_picture.h"
#include "platform/qt/web_engine/web_page.h"
#include "platform/web_view.h"

namespace drawpulse {

/// A page of Qt WebEngine. A drag or the wheel scrolls it, a tap is a click, and the keys and the
/// input method reach it while it has the focus. Where the engine's module cannot be loaded, or
/// the process that draws the page ends, the view says so; a tap then loads the page again.
class QtWebView : public WebView {
public:
    /// What all the views of a window share.
    struct Surroundings {
        /// Where a file that a page offers would be saved. None is.
        std::filesystem::path temporaryFolder;
        /// The results service's address. Of this machine, a page reaches it alone (`mayReach`).
        std::string service;
    };

    /// `localPage` is the content of the options' file; `askForFocus` is called when a touch begins
    /// on the view.
    QtWebView(Stage& stage, const Options& options, std::optional<std::string> localPage,
              const Surroundings& surroundings, std::function<void(QtWebView&)> askForFocus);

    void setFocused(bool focused);
    /// Takes an event of the keyboard or of the input method, or a question of the input method.
    void take(QEvent& event);

private:
    void drawContent(Canvas& canvas) const override;
    /// Says `text` across the middle of the view, in place of the page.
    void drawNote(Canvas& canvas, const std::string& text) const;
    void follow(const Touch& touch);
    /// The left button's press or release.
    void sendMouse(QEvent::Type type, Point at);
    /// Moves the content that lies under `at` by `distance`.
    void sendWheel(Point at, Point distance);
    /// Where a point of the stage lies in the page.
    QPointF inPage(Point at) const;

    std::unique_ptr<WebPage> page_;
    std::function<void(QtWebView&)> askForFocus_;
    /// How the process that drew the page ended, until the page is loaded again.
    std::optional<std::string> ending_;
    /// A view too large to keep the pixels of shows nothing.
    bool isTooLarge_ = false;
    /// Kept until the page changes.
    mutable std::unique_ptr<QtPicture> picture_;
    bool isDragging_ = false;
    /// How far the page has followed a touch that began on it.
    std::optional<Point> finger_;
    /// What the wheel's whole steps have left over.
    QPointF unsentAngle_;
};

}  // namespace drawpulse
