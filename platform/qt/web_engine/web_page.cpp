#include "platform/qt/web_engine/web_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QWebEngineNavigationRequest>
#include <QWebEngineScript>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace drawpulse {
namespace {

/// A local page is served under a scheme of our own, which the engine treats as a remote site:
/// unlike a "file:" page, it has no way to other files.
constexpr const char* kLocalScheme = "local";

/// Stands before a local page, where nothing in the page can undo it. Turning scripts off in the
/// settings would stop those of an embedded player too.
constexpr const char* kLocalPolicy =
    R"(<!DOCTYPE html><meta http-equiv="Content-Security-Policy" content="default-src 'none'; )"
    R"(frame-src https:; img-src http: https: data:; media-src http: https:; )"
    R"(style-src 'unsafe-inline' https:; font-src https: data:; form-action 'none'">)";

/// What the engine must have before its first profile starts it. Its variables the process has
/// set as it started.
void prepareEngine() {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(kLocalScheme));
    // Drawn in software, as the rest of the app.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

/// Takes WebRTC from every frame that loads a document before the frame's own scripts run, and
/// from the frames without one that the page reaches through their elements. The engine has no
/// switch that turns it off; it routes TURN over TCP as it routes https, through the gate. The
/// frames that a page reaches through `window.frames` alone keep it.
QWebEngineScript withoutWebRtc() {
    QWebEngineScript script;
    script.setName("drawpulse-without-webrtc");
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(R"(
        (() => {
          const stripped = new WeakSet();
          const strip = (frame) => {
            try {
              delete frame.RTCPeerConnection;
              delete frame.webkitRTCPeerConnection;
              if (stripped.has(frame)) return frame;
              stripped.add(frame);
              for (const type of [frame.HTMLIFrameElement, frame.HTMLFrameElement,
                                  frame.HTMLObjectElement]) {
                const ownWindow =
                    Object.getOwnPropertyDescriptor(type.prototype, "contentWindow").get;
                const ownDocument =
                    Object.getOwnPropertyDescriptor(type.prototype, "contentDocument").get;
                Object.defineProperty(type.prototype, "contentWindow", {
                  get() { const inner = ownWindow.call(this); return inner && strip(inner); }
                });
                Object.defineProperty(type.prototype, "contentDocument", {
                  get() {
                    const inner = ownDocument.call(this);
                    if (inner && inner.defaultView) strip(inner.defaultView);
                    return inner;
                  }
                });
              }
            } catch (otherSite) {}
            return frame;
          };
          strip(window);
        })();)");
    return script;
}

/// What the page's own document says as it is made, before any script of the page's runs.
constexpr const char* kArrival = "drawpulse-arrival";

/// Tells the view that its page shows, even where the page has the address that the view
/// already has, and so changes no address.
QWebEngineScript arrival() {
    QWebEngineScript script;
    script.setName(kArrival);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString("console.debug('%1')").arg(kArrival));
    return script;
}

class LocalPageServer : public QWebEngineUrlSchemeHandler {
public:
    LocalPageServer(const std::string& page, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent),
          content_(kLocalPolicy + QByteArray::fromStdString(page)) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        auto* body = new QBuffer(job);
        body->setData(content_);
        job->reply("text/html;charset=utf-8", body);
    }

private:
    QByteArray content_;
};

/// Schemes that the engine answers without the network.
bool isWithoutNetwork(const QUrl& url) {
    return QStringList{"about", "data", "blob", kLocalScheme}.contains(url.scheme());
}

/// Lets through only the requests that the app would make itself.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    explicit RequestGuard(std::function<bool(const std::string&)> mayConnect)
        : mayConnect_(std::move(mayConnect)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl& url = info.requestUrl();
        if (isWithoutNetwork(url)) return;
        info.block(!mayConnect_ || !mayConnect_(url.toEncoded().toStdString()));
    }

private:
    std::function<bool(const std::string&)> mayConnect_;
};

/// How far a page goes by itself.
enum class Moves {
    /// Wherever its requests may go.
    Freely,
    /// Nowhere that no tap asked for, after the view's own load and its redirects.
    OnTapOnly,
    /// As `OnTapOnly`, and only to an https address; the local page that it shows, it shows once.
    Sheltered,
};

}  // namespace
}  // namespace drawpulse

// Qt's meta-object compiler reaches into no unnamed namespace.
namespace drawpulse::web_engine {

/// Decides where a page goes, and reports each address that it is asked to load. The view's
/// handlers ask it.
class Guide : public QObject {
    Q_OBJECT

public:
    Guide(Moves moves, std::function<void(const std::string&, bool)> onRequest)
        : moves_(moves), onRequest_(std::move(onRequest)) {}

    /// A person's tap is about to reach the page.
    void noteTap() { tappedAt_ = std::chrono::steady_clock::now(); }
    /// The view is about to load its page again, which it then takes whatever the page is.
    void noteReload() { isReloading_ = true; }

    /// A server's redirect is asked for before the page that it leads to shows, and a page's own
    /// moves, its refresh among them, once it shows.
    Q_INVOKABLE void arrived() { isArriving_ = false; }

    /// Whether the view or one of its frames goes to `url`.
    Q_INVOKABLE bool accepts(const QUrl& url, int navigationType, bool isMainFrame) {
        const auto type = static_cast<QWebEngineNavigationRequest::NavigationType>(navigationType);
        const bool isTapped = isMainFrame && isTappedNavigation(url, type);
        if (onRequest_) onRequest_(url.toEncoded().toStdString(), isTapped);
        // Left to itself, the engine would hand an unknown scheme to another program.
        if (!isWithoutNetwork(url) && url.scheme() != u"http" && url.scheme() != u"https") {
            return false;
        }
        if (moves_ == Moves::Freely || !isMainFrame) return true;
        if (type == QWebEngineNavigationRequest::ReloadNavigation &&
            std::exchange(isReloading_, false)) {
            return true;
        }
        if (moves_ == Moves::Sheltered) {
            // The view's own load of its local page; a refresh of it would load it again and
            // again.
            if (url.scheme() == kLocalScheme) return !std::exchange(hasShownLocalPage_, true);
            // Whoever owns the view takes any other tapped address elsewhere.
            return isTapped && url.scheme() == u"https";
        }
        const bool takes = !std::exchange(hasStarted_, true) || isTapped ||
                           (type == QWebEngineNavigationRequest::RedirectNavigation && isArriving_);
        isArriving_ = isArriving_ || takes;
        return takes;
    }

    /// Whether the window that the page asks for opens, in the view's own place.
    Q_INVOKABLE bool opens(const QUrl& url, bool isUserInitiated) {
        if (!isUserInitiated || !takeTap()) return false;
        opening_ = url;
        return true;
    }

private:
    /// Whether a person's tap asked for this navigation: a link or a form that the engine starts
    /// as the tap lands, or the window that a tap opened.
    bool isTappedNavigation(const QUrl& url, QWebEngineNavigationRequest::NavigationType type) {
        if (opening_ == url) {
            opening_.reset();
            return true;
        }
        return (type == QWebEngineNavigationRequest::LinkClickedNavigation ||
                type == QWebEngineNavigationRequest::FormSubmittedNavigation) &&
               takeTap();
    }

    /// Whether a tap has just landed, which then starts nothing more.
    bool takeTap() {
        // A tapped link starts its navigation within some tens of milliseconds. A script that
        // waits for a tap, to pass a move of its own off as the tap's, takes longer.
        constexpr auto kTapReach = std::chrono::milliseconds(250);
        const auto tappedAt = std::exchange(tappedAt_, std::nullopt);
        return tappedAt && std::chrono::steady_clock::now() - *tappedAt <= kTapReach;
    }

    Moves moves_;
    std::function<void(const std::string&, bool)> onRequest_;
    bool hasShownLocalPage_ = false;
    bool hasStarted_ = false;
    bool isReloading_ = false;
    /// A move has been taken and its page does not show yet.
    bool isArriving_ = false;
    /// The window that a tap opened, which the page shows in its own place.
    std::optional<QUrl> opening_;
    std::optional<std::chrono::steady_clock::time_point> tappedAt_;
};

/// Tells of the end of the process that draws the view's page, in the engine's words.
class RendererWatch : public QObject {
    Q_OBJECT

public:
    explicit RendererWatch(std::function<void(const std::string&)> onEnd)
        : onEnd_(std::move(onEnd)) {}

    /// `status` is a `RenderProcessTerminationStatus` of the view; `code` is the process's exit
    /// status, or the signal that ended it.
    Q_INVOKABLE void ended(int status, int code) {
        if (onEnd_) onEnd_(endOf(status, code));
    }
    /// Tells of no end from now on.
    void stop() { onEnd_ = nullptr; }

private:
    static std::string endOf(int status, int code) {
        // In the order of the view's `RenderProcessTerminationStatus`.
        enum { kNormal, kAbnormal, kCrashed, kKilled };
        const char* name = sigdescr_np(code);
        const std::string signal = std::to_string(code) + (name ? std::string(": ") + name : "");
        switch (status) {
            case kNormal:
                return "its renderer has ended";
            case kAbnormal:
                return "its renderer ended with status " + std::to_string(code);
            case kCrashed:
                return "its renderer crashed (signal " + signal + ")";
            case kKilled:
                return "its renderer was killed (signal " + signal + ")";
            default:
                return "its renderer ended (" + std::to_string(status) + ", " +
                       std::to_string(code) + ")";
        }
    }

    std::function<void(const std::string&)> onEnd_;
};

}  // namespace drawpulse::web_engine

namespace drawpulse {
namespace {

using web_engine::Guide;
using web_engine::RendererWatch;

Moves movesOf(const WebPageOptions& options) {
    if (options.localPage) return Moves::Sheltered;
    return options.loadsOnce ? Moves::OnTapOnly : Moves::Freely;
}

/// The view, which asks the guide where it may go, opens no dialog or menu, takes no file, and
/// keeps its pages' messages to itself.
constexpr const char* kView = R"(
import QtWebEngine

WebEngineView {
    id: view
    settings.showScrollBars: false
    // A page that is arriving follows the server's redirects, and no move of its own.
    onUrlChanged: guide.arrived()
    onLoadingChanged: (loading) => {
        if (loading.status !== WebEngineView.LoadStartedStatus) guide.arrived()
    }
    onNavigationRequested: (request) => {
        if (!guide.accepts(request.url, request.navigationType, request.isMainFrame)) {
            request.reject()
        }
    }
    onNewWindowRequested: (request) => {
        if (guide.opens(request.requestedUrl, request.userInitiated)) view.url = request.requestedUrl
    }
    onJavaScriptDialogRequested: (request) => { request.accepted = true; request.dialogReject() }
    onFileDialogRequested: (request) => { request.accepted = true; request.dialogReject() }
    onColorDialogRequested: (request) => { request.accepted = true; request.dialogReject() }
    onAuthenticationDialogRequested: (request) => { request.accepted = true; request.dialogReject() }
    onContextMenuRequested: (request) => { request.accepted = true }
    onTooltipRequested: (request) => { request.accepted = true }
    onJavaScriptConsoleMessage: (level, message) => { if (message === "%1") guide.arrived() }
    onProfileChanged: profile.downloadRequested.connect((download) => download.cancel())
    onRenderProcessTerminated: (status, code) => rendererWatch.ended(status, code)
}
)";

/// A view of the engine in a window of Qt Quick that is drawn into pixels of its own, in
/// software, whenever its scene has changed since it was last drawn.
class OffscreenPage final : public WebPage {
public:
    explicit OffscreenPage(const WebPageOptions& options)
        : requestGuard_(options.mayConnect),
          guide_(movesOf(options), options.onRequest),
          rendererWatch_(options.onEnd),
          onChange_(options.onChange) {
        // Without a name it is off the record: nothing of a visit reaches the disk.
        profile_.setUrlRequestInterceptor(&requestGuard_);
        // A page may offer a file; the app takes none.
        profile_.setDownloadPath(QString::fromStdString(options.temporaryFolder));
        auto* scripts = profile_.property("userScripts").value<QObject*>();
        const QList<QWebEngineScript> ours{withoutWebRtc(), arrival()};
        if (!scripts ||
            !QMetaObject::invokeMethod(scripts, "insert", Q_ARG(QList<QWebEngineScript>, ours))) {
            qWarning("The page's scripts cannot be set.");
            return;
        }

        const qreal ratio = window_.effectiveDevicePixelRatio();
        zoom_ = options.scale / ratio;
        const QSize size = QSizeF(options.width / ratio, options.height / ratio).toSize();
        window_.setGeometry({{}, size});
        window_.contentItem()->setSize(size);
        pixels_ = QImage(options.width, options.height, QImage::Format_ARGB32_Premultiplied);
        pixels_.setDevicePixelRatio(ratio);
        pixels_.fill(Qt::white);
        window_.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&pixels_));
        changes_ = {
            QObject::connect(&control_, &QQuickRenderControl::sceneChanged, [this] { changed(); }),
            QObject::connect(&control_, &QQuickRenderControl::renderRequested,
                             [this] { changed(); })};

        auto* context = new QQmlContext(&engine_, &engine_);
        context->setContextProperty("guide", &guide_);
        context->setContextProperty("rendererWatch", &rendererWatch_);
        QQmlComponent component(&engine_);
        component.setData(QString(kView).arg(kArrival).toUtf8(), {});
        // What the view starts with is set before it is complete, where it starts.
        view_.reset(qobject_cast<QQuickItem*>(component.beginCreate(context)));
        if (!view_) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        view_->setProperty("profile", QVariant::fromValue(&profile_));
        view_->setProperty("zoomFactor", zoom_);
        view_->setSize(size);
        view_->setParentItem(window_.contentItem());
        // The keys that the window takes while it has the focus go to the view.
        view_->setFocus(true);
        component.completeCreate();
        if (options.localPage) {
            profile_.installUrlSchemeHandler(kLocalScheme,
                                             new LocalPageServer(*options.localPage, &profile_));
            view_->setProperty("url", QUrl(QString(kLocalScheme) + ":page"));
        } else {
            view_->setProperty("url", QUrl(QString::fromStdString(options.address)));
        }
    }

    ~OffscreenPage() override {
        // What the view's teardown changes in the scene, or ends, is no change of the page: its
        // owner is being destroyed too, and hears of none.
        onChange_ = nullptr;
        for (const auto& connection : changes_) QObject::disconnect(connection);
        rendererWatch_.stop();
        // The view goes before its window, which goes before what draws it.
        view_.reset();
    }

    const QImage& pixels() override {
        if (!std::exchange(isStale_, false)) return pixels_;
        // What the drawing itself changes, it has drawn.
        isDrawing_ = true;
        pixels_.fill(Qt::white);
        control_.polishItems();
        control_.beginFrame();
        control_.sync();
        control_.render();
        control_.endFrame();
        isDrawing_ = false;
        return pixels_;
    }

    /// Whether the view could be made, with the scripts that keep its pages in check.
    bool isMade() const { return view_ != nullptr; }
    double zoom() const override { return zoom_; }
    void send(QEvent& event) override {
        // The input method speaks to the item with the focus, as it would in a window of its own.
        const bool isForItem =
            event.type() == QEvent::InputMethod || event.type() == QEvent::InputMethodQuery;
        QObject* target = isForItem ? window_.focusObject() : &window_;
        if (target) QCoreApplication::sendEvent(target, &event);
    }
    void noteTap() override { guide_.noteTap(); }
    void reload() override {
        guide_.noteReload();
        QMetaObject::invokeMethod(view_.get(), "reload");
    }

private:
    void changed() {
        if (isDrawing_) return;
        isStale_ = true;
        if (onChange_) onChange_();
    }

    RequestGuard requestGuard_;
    Guide guide_;
    RendererWatch rendererWatch_;
    QQuickWebEngineProfile profile_;
    QQmlEngine engine_;
    QQuickRenderControl control_;
    QQuickWindow window_{&control_};
    QImage pixels_;
    std::unique_ptr<QQuickItem> view_;
    double zoom_ = 1;
    bool isStale_ = true;
    bool isDrawing_ = false;
    std::function<void()> onChange_;
    std::array<QMetaObject::Connection, 2> changes_;
};

}  // namespace

WebPage* drawpulseMakeWebPage(const WebPageOptions& options) {
    static const bool isPrepared = (prepareEngine(), true);
    static_cast<void>(isPrepared);
    auto page = std::make_unique<OffscreenPage>(options);
    return page->isMade() ? page.release() : nullptr;
}

}  // namespace drawpulse

#include "web_page.moc"
