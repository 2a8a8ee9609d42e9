#include "platform/qt/web_engine/web_page.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "platform/qt/match_face.h"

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

using FontFamilies = std::map<QWebEngineSettings::FontFamily, QString>;

/// The family that the font set-up gives for a generic one, such as "serif".
QString familyFor(FcConfig* config, const char* generic) {
    const OwnedPattern match = matchFace(config, generic);
    FcChar8* name = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(name));
}

/// Pages are drawn in the system's fonts, as in a browser. The process has taken the system's
/// font set-up before the first page, and the engine is told the generic families that it gives.
FontFamilies readSystemFamilies() {
    FcConfig* system = FcConfigGetCurrent();
    if (!system) return {};
    const QString serif = familyFor(system, "serif");
    // Standard and pictograph text in serif, as the engine would choose by itself.
    return {{QWebEngineSettings::StandardFont, serif},
            {QWebEngineSettings::SerifFont, serif},
            {QWebEngineSettings::PictographFont, serif},
            {QWebEngineSettings::SansSerifFont, familyFor(system, "sans-serif")},
            {QWebEngineSettings::FixedFont, familyFor(system, "monospace")},
            {QWebEngineSettings::CursiveFont, familyFor(system, "cursive")},
            {QWebEngineSettings::FantasyFont, familyFor(system, "fantasy")}};
}

const FontFamilies& systemFontFamilies() {
    static const FontFamilies families = readSystemFamilies();
    return families;
}

/// What the engine must have before its first profile starts it. Its variables the process has
/// set as it started.
void prepareEngine() {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(kLocalScheme));
    systemFontFamilies();
}

/// Takes WebRTC from every frame that loads a document before the frame's own scripts run, and
/// from the frames without one that the page reaches through their elements. The engine has no
/// switch that turns it off, and it routes TURN over TCP as it routes https, which goes anywhere.
/// The frames that a page reaches through `window.frames` alone keep it.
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

/// A page that reports where it goes, and opens no window of its own.
class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile& profile, Moves moves,
         std::function<void(const std::string&, bool)> onRequest)
        : QWebEnginePage(&profile), moves_(moves), onRequest_(std::move(onRequest)) {
        // A server's redirect is asked for before the page that it leads to shows, and a page's
        // own moves, its refresh among them, once it shows.
        connect(this, &Page::urlChanged, this, [this] { isArriving_ = false; });
        connect(this, &Page::loadFinished, this, [this] { isArriving_ = false; });
        settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        for (const auto& [generic, family] : systemFontFamilies()) {
            if (!family.isEmpty()) settings()->setFontFamily(generic, family);
        }
        connect(this, &Page::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (!request.isUserInitiated() || !takeTap()) return;
            opening_ = request.requestedUrl();
            load(request.requestedUrl());
        });
    }

    /// A person's tap is about to reach the page.
    void noteTap() { tappedAt_ = std::chrono::steady_clock::now(); }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        const bool isTapped = isMainFrame && isTappedNavigation(url, type);
        if (onRequest_) onRequest_(url.toEncoded().toStdString(), isTapped);
        // Left to itself, the engine would hand an unknown scheme to another program.
        if (!isWithoutNetwork(url) && url.scheme() != u"http" && url.scheme() != u"https") {
            return false;
        }
        if (moves_ == Moves::Freely || !isMainFrame) return true;
        if (moves_ == Moves::Sheltered) {
            // The view's own load of its local page; a refresh of it would load it again and
            // again.
            if (url.scheme() == kLocalScheme) return !std::exchange(hasShownLocalPage_, true);
            // Whoever owns the view takes any other tapped address elsewhere.
            return isTapped && url.scheme() == u"https";
        }
        const bool takes = !std::exchange(hasStarted_, true) || isTapped ||
                           (type == NavigationTypeRedirect && isArriving_);
        isArriving_ = isArriving_ || takes;
        return takes;
    }

    /// Whether a person's tap asked for this navigation: a link or a form that the engine starts
    /// as the tap lands, or the window that a tap opened.
    bool isTappedNavigation(const QUrl& url, NavigationType type) {
        if (opening_ == url) {
            opening_.reset();
            return true;
        }
        return (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted) &&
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

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override {
        return {};
    }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

    Moves moves_;
    std::function<void(const std::string&, bool)> onRequest_;
    bool hasShownLocalPage_ = false;
    bool hasStarted_ = false;
    /// A move has been taken and its page does not show yet.
    bool isArriving_ = false;
    /// The window that a tap opened, which the page shows in its own place.
    std::optional<QUrl> opening_;
    std::optional<std::chrono::steady_clock::time_point> tappedAt_;
};

Moves movesOf(const WebPageOptions& options) {
    if (options.localPage) return Moves::Sheltered;
    return options.loadsOnce ? Moves::OnTapOnly : Moves::Freely;
}

class View : public QWebEngineView {
public:
    explicit View(const WebPageOptions& options)
        : guard_(options.mayConnect), page_(profile_, movesOf(options), options.onRequest) {
        profile_.setUrlRequestInterceptor(&guard_);
        profile_.scripts()->insert(withoutWebRtc());
        // A page may offer a file; the app takes none.
        profile_.setDownloadPath(QString::fromStdString(options.temporaryFolder));
        connect(&profile_, &QWebEngineProfile::downloadRequested, this,
                [](QWebEngineDownloadRequest* download) { download->cancel(); });
        setPage(&page_);
        setZoomFactor(options.scale / devicePixelRatioF());
        if (options.localPage) {
            profile_.installUrlSchemeHandler(kLocalScheme,
                                             new LocalPageServer(*options.localPage, &profile_));
            load(QUrl(QString(kLocalScheme) + ":page"));
        } else {
            load(QUrl(QString::fromStdString(options.address)));
        }
    }

    void noteTap() { page_.noteTap(); }

private:
    RequestGuard guard_;
    /// Without a name it is off the record: nothing of a visit reaches the disk.
    QWebEngineProfile profile_;
    Page page_;
};

}  // namespace

QWidget* drawpulseMakeWebPage(const WebPageOptions& options) {
    static const bool isPrepared = (prepareEngine(), true);
    static_cast<void>(isPrepared);
    return new View(options);
}

void drawpulseNoteTap(QWidget* page) {
    static_cast<View*>(page)->noteTap();
}

}  // namespace drawpulse
