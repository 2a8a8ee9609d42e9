#include "platform/qt/web_engine/web_page.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <map>
#include <memory>
#include <mutex>

#include <fontconfig/fontconfig.h>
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

/// The app draws its own texts from a font set-up of its fonts and their fallback faces alone.
/// Pages are drawn in the system's fonts, as in a browser: the process takes the system's set-up
/// before the engine starts, and the engine, which would ask the app's for its generic families,
/// is told the system's.
FontFamilies takeSystemFonts() {
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system || !FcConfigSetCurrent(system)) return {};
    const QString serif = familyFor(system, "serif");
    // As the engine's own choice would be, had the app kept the system's set-up.
    return {{QWebEngineSettings::StandardFont, serif},
            {QWebEngineSettings::SerifFont, serif},
            {QWebEngineSettings::PictographFont, serif},
            {QWebEngineSettings::SansSerifFont, familyFor(system, "sans-serif")},
            {QWebEngineSettings::FixedFont, familyFor(system, "monospace")},
            {QWebEngineSettings::CursiveFont, familyFor(system, "cursive")},
            {QWebEngineSettings::FantasyFont, familyFor(system, "fantasy")}};
}

const FontFamilies& systemFontFamilies() {
    static const FontFamilies families = takeSystemFonts();
    return families;
}

void prepareEngine() {
    // The engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(kLocalScheme));
    systemFontFamilies();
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

/// A page that reports where it goes, and opens no window of its own.
class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile& profile, std::function<void(const std::string&)> onRequest)
        : QWebEnginePage(&profile), onRequest_(std::move(onRequest)) {
        settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        for (const auto& [generic, family] : systemFontFamilies()) {
            if (!family.isEmpty()) settings()->setFontFamily(generic, family);
        }
        connect(this, &Page::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated()) load(request.requestedUrl());
        });
    }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        onRequest_(url.toEncoded().toStdString());
        // Left to itself, the engine would hand an unknown scheme to another program.
        return QStringList{"http", "https", "about", "data", "blob", kLocalScheme}.contains(
            url.scheme());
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

    std::function<void(const std::string&)> onRequest_;
};

class View : public QWebEngineView {
public:
    explicit View(const WebPageOptions& options) : page_(profile_, options.onRequest) {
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
    /// Without a name it is off the record: nothing of a visit reaches the disk.
    QWebEngineProfile profile_;
    Page page_;
};

}  // namespace

QWidget* drawpulseMakeWebPage(const WebPageOptions& options) {
    static std::once_flag prepared;
    std::call_once(prepared, prepareEngine);
    return new View(options);
}

}  // namespace drawpulse
