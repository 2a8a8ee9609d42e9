#include "platform/qt/qt_web_view.h"

#include "platform/display/stage.h"
#include "platform/qt/module.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/start_environment.h"
#include "platform/qt/web_engine/web_page.h"
#include "platform/url.h"

namespace drawpulse {
namespace {

/// The engine's module, loaded with the first web view. Once loaded, it stays.
struct WebEngineModule {
    decltype(&drawpulseMakeWebPage) makePage = nullptr;
    decltype(&drawpulseNoteTap) noteTap = nullptr;
};

/// Both of its functions are null when the module cannot be loaded.
WebEngineModule loadWebEngine() {
    const auto [makePage, noteTap] =
        loadModule<decltype(drawpulseMakeWebPage), decltype(drawpulseNoteTap)>(
            "drawpulse_web_engine", "drawpulseMakeWebPage", "drawpulseNoteTap");
    return {.makePage = makePage, .noteTap = noteTap};
}

const WebEngineModule& webEngine() {
    static const WebEngineModule module = loadWebEngine();
    return module;
}

/// Null when the module cannot be loaded, or the engine would start without the variables that
/// keep its pages in check.
std::unique_ptr<QWidget> makePage(const WebPageOptions& options) {
    if (!hasSetUpEnvironment()) {
        qWarning("The web engine's variables were not set as the process started.");
        return nullptr;
    }
    const auto make = webEngine().makePage;
    return std::unique_ptr<QWidget>(make ? make(options) : nullptr);
}

/// The downloads' rule, with a web socket taken as the page that it upgrades.
bool mayConnect(const std::string& address, const Url& service) {
    auto url = parseUrl(address);
    if (!url) return false;
    if (url->scheme == "ws") url->scheme = "http";
    if (url->scheme == "wss") url->scheme = "https";
    return mayReach(*url, service);
}

}  // namespace

QtWebView::QtWebView(Stage& stage, const Options& options, std::optional<std::string> localPage,
                     const Surroundings& surroundings)
    : WebView(stage, options) {
    blockInput();
    addEveryFont(stage.graphics());
    const double scale = stage.screen().scale;
    auto page = makePage(
        {.address = options.address,
         .localPage = std::move(localPage),
         .loadsOnce = options.loadsOnce,
         .scale = scale,
         .temporaryFolder = surroundings.temporaryFolder.string(),
         .mayConnect = [service = parseUrl(surroundings.service).value_or(Url{})](
                           const std::string& address) { return mayConnect(address, service); },
         .onRequest =
             [this](const std::string& address, bool isTapped) {
                 reportRequest({.address = address, .isTapped = isTapped});
             }});
    if (!page) return;

    const double zoom = scale / page->devicePixelRatioF();
    page_.emplace(*this, std::move(page), zoom, [this] { changed(); });
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
    onWheel([this](double distance) {
        page_->sendWheel(stageBounds().center(), {0, distance});
        return true;
    });
}

void QtWebView::drawContent(Canvas& canvas) const {
    canvas.drawShape(area(), 0, kWhite, {});
    if (page_) return page_->draw(canvas, area());

    const auto note =
        stage().graphics().layOut("This page cannot be shown:\nthe web engine could not be loaded.",
                                  {.size = 14, .width = size().width, .align = TextAlign::Center});
    canvas.drawText(*note, Rect::around({}, note->size()).topLeft(), grey(0.4));
}

void QtWebView::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        stage().touches().focus(*this);
        finger_ = touch.at;
        isDragging_ = false;
    }
    if (!finger_) return;

    isDragging_ = isDragging_ || touch.hasStrayed();
    if (isDragging_) {
        page_->sendWheel(touch.start, {touch.at.x - finger_->x, touch.at.y - finger_->y});
        finger_ = touch.at;
    } else if (touch.phase == TouchPhase::Ended) {
        // Only the view knows a person's tap from a script's click.
        webEngine().noteTap(&page_->widget());
        page_->sendMouse(QEvent::MouseButtonPress, touch.at);
        page_->sendMouse(QEvent::MouseButtonRelease, touch.at);
    }
    if (touch.isOver()) finger_.reset();
}

}  // namespace drawpulse
