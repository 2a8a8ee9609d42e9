#include "platform/qt/web_engine/web_page.h"

#include <QBuffer>
#include <QChildEvent>
#include <QLoggingCategory>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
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

#include <arpa/inet.h>
#include <fontconfig/fontconfig.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

/// Tells whether the engine can be started.
bool prepareEngine(const std::string& temporaryFolder) {
    // The engine follows a redirect before the request guard hears of it. So that nothing plain
    // is even looked up on its way elsewhere, plain http and ws go through a proxy that takes no
    // connection, but for this machine.
    const auto fence = closedPort();
    if (!fence) return false;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
                " --proxy-server=http=127.0.0.1:" + QByteArray::number(*fence) +
                " --proxy-bypass-list=<-loopback>;127.0.0.1/8;localhost;[::1]");
    // The engine begins a file that a page offers in the system's temporary folder, before it
    // asks whether to take it; the app's own is the one place where it may write.
    qputenv("TMPDIR", QByteArray::fromStdString(temporaryFolder));
    // The engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(kLocalScheme));
    systemFontFamilies();
    return true;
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
/// shows a local page, goes nowhere that no tap asked for.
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
            if (!request.isUserInitiated()) return;
            opening_ = request.requestedUrl();
            load(request.requestedUrl());
        });
    }

    /// A tap has reached the page.
    void noteTap() { tappedAt_ = std::chrono::steady_clock::now(); }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        const bool isTapped = isMainFrame && takeTap(url, type);
        if (onRequest_) onRequest_(url.toEncoded().toStdString(), isTapped);
        // Left to itself, the engine would hand an unknown scheme to another program.
        if (!isWithoutNetwork(url) && url.scheme() != u"http" && url.scheme() != u"https") {
            return false;
        }
        if (!isSheltered_ || !isMainFrame || url.scheme() == kLocalScheme) return true;
        // Whoever owns the view takes any other tapped address elsewhere.
        return isTapped && url.scheme() == u"https";
    }

    /// Whether a person's tap asked for this navigation. Each tap starts one at most.
    bool takeTap(const QUrl& url, NavigationType type) {
        if (opening_ == url) {
            opening_.reset();
            return true;
        }
        // A script may follow a link or send a form too, though not as a tap lands.
        constexpr auto kTapReach = std::chrono::seconds(2);
        const bool byLink =
            type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted;
        if (!byLink || !tappedAt_ || std::chrono::steady_clock::now() - *tappedAt_ > kTapReach) {
            return false;
        }
        tappedAt_.reset();
        return true;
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
    /// The window that a tap opened, which the page shows in its own place.
    std::optional<QUrl> opening_;
    std::optional<std::chrono::steady_clock::time_point> tappedAt_;
};

class View : public QWebEngineView {
public:
    explicit View(const WebPageOptions& options)
        : guard_(options.mayConnect),
          page_(profile_, options.localPage.has_value(), options.onRequest) {
        profile_.setUrlRequestInterceptor(&guard_);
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

private:
    /// The page's input goes to the widgets that the engine puts inside the view.
    void childEvent(QChildEvent* event) override {
        if (event->added()) event->child()->installEventFilter(this);
        QWebEngineView::childEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) page_.noteTap();
        return QWebEngineView::eventFilter(watched, event);
    }

    RequestGuard guard_;
    /// Without a name it is off the record: nothing of a visit reaches the disk.
    QWebEngineProfile profile_;
    Page page_;
};

}  // namespace

QWidget* drawpulseMakeWebPage(const WebPageOptions& options) {
    static const bool isReady = prepareEngine(options.temporaryFolder);
    return isReady ? new View(options) : nullptr;
}

}  // namespace drawpulse
