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

#include <arpa/inet.h>
#include <fontconfig/fontconfig.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/scoped_variables.h"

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
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(generic));
    if (!pattern) return {};
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* name = nullptr;
    QString family;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return family;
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

/// A port of this machine that takes no connection, held for as long as the process runs.
std::optional<int> closedPort() {
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (handle >= 0 && bind(handle, generic, size) == 0 &&
        getsockname(handle, generic, &size) == 0) {
        return ntohs(address.sin_port);
    }
    if (handle >= 0) close(handle);
    return std::nullopt;
}

/// What the engine reads once, as it starts. Set only until it has started, so that no program
/// that the app starts inherits it. Null where the engine cannot be started.
std::unique_ptr<ScopedVariables> engineStartVariables() {
    // The engine follows a redirect before the request guard hears of it. So that nothing plain
    // is even looked up on its way elsewhere, plain http goes through a proxy that takes no
    // connection, but for this machine. WebSockets take the https rule: wss goes anywhere, as
    // https does, and the guard refuses a plain ws one to elsewhere before anything is looked up;
    // a WebSocket follows no redirect.
    const auto fence = closedPort();
    if (!fence) return nullptr;
    auto variables = std::make_unique<ScopedVariables>();
    variables->set(
        "QTWEBENGINE_CHROMIUM_FLAGS",
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString() +
            " --proxy-server=http=127.0.0.1:" + std::to_string(*fence) +
            ";https=direct:// --proxy-bypass-list=<-loopback>;127.0.0.1/8;localhost;[::1]"
            // WebRTC speaks to any address that a page names, past the guard and the fence.
            // No screen needs it, and pages lose it (`withoutWebRtc`); should one reach it all
            // the same, it has no UDP, no STUN and none of the machine's own addresses.
            " --force-webrtc-ip-handling-policy=disable_non_proxied_udp");
    // The engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) variables->set("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(kLocalScheme));
    systemFontFamilies();
    return variables;
}

/// While a view lives, the engine's user data folder is the app's temporary folder. The engine
/// begins a file that a page offers there, named by XDG_DATA_HOME alone, before it asks whether
/// to take the file; in the user's own data folder otherwise. Once the last view has gone, the
/// variable is as the process found it.
class DataFolderLease {
public:
    explicit DataFolderLease(const std::string& temporaryFolder) {
        if (leases_++ == 0) variables_.emplace();
        variables_->set("XDG_DATA_HOME", temporaryFolder);
    }
    DataFolderLease(const DataFolderLease&) = delete;
    DataFolderLease& operator=(const DataFolderLease&) = delete;
    ~DataFolderLease() {
        if (--leases_ == 0) variables_.reset();
    }

private:
    static inline int leases_ = 0;
    static inline std::optional<ScopedVariables> variables_;
};

/// Takes WebRTC from every frame before the frame's own scripts run. The engine has no switch
/// that turns it off.
QWebEngineScript withoutWebRtc() {
    QWebEngineScript script;
    script.setName("drawpulse-without-webrtc");
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode("delete window.RTCPeerConnection; delete window.webkitRTCPeerConnection;");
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

/// A page that reports where it goes, and opens no window of its own. A sheltered one, which
/// shows a local page, shows it once and goes nowhere that no tap asked for.
class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile& profile, bool isSheltered,
         std::function<void(const std::string&, bool)> onRequest)
        : QWebEnginePage(&profile), isSheltered_(isSheltered), onRequest_(std::move(onRequest)) {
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
        if (!isSheltered_ || !isMainFrame) return true;
        // The view's own load of its local page; a refresh of it would load it again and again.
        if (url.scheme() == kLocalScheme) return !std::exchange(hasShownLocalPage_, true);
        // Whoever owns the view takes any other tapped address elsewhere.
        return isTapped && url.scheme() == u"https";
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

    bool isSheltered_;
    std::function<void(const std::string&, bool)> onRequest_;
    bool hasShownLocalPage_ = false;
    /// The window that a tap opened, which the page shows in its own place.
    std::optional<QUrl> opening_;
    std::optional<std::chrono::steady_clock::time_point> tappedAt_;
};

class View : public QWebEngineView {
public:
    explicit View(const WebPageOptions& options)
        : dataFolder_(options.temporaryFolder),
          guard_(options.mayConnect),
          page_(profile_, options.localPage.has_value(), options.onRequest) {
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
    DataFolderLease dataFolder_;
    RequestGuard guard_;
    /// Without a name it is off the record: nothing of a visit reaches the disk.
    QWebEngineProfile profile_;
    Page page_;
};

}  // namespace

QWidget* drawpulseMakeWebPage(const WebPageOptions& options) {
    static std::unique_ptr<ScopedVariables> startVariables = engineStartVariables();
    static const bool isReady = startVariables != nullptr;
    if (!isReady) return nullptr;
    auto* view = new View(options);
    // The engine has started with the first profile.
    startVariables.reset();
    return view;
}

void drawpulseNoteTap(QWidget* page) {
    static_cast<View*>(page)->noteTap();
}

}  // namespace drawpulse
