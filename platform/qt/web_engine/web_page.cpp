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
#include <memory>
#include <mutex>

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

void prepareEngine() {
    // The engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QWebEngineUrlScheme::registerScheme(QWebEngineUrlScheme(kLocalScheme));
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
