#include "platform/qt/host.h"

#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "platform/desktop/desktop.h"
#include "platform/qt/application.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/qt_network.h"
#include "platform/qt/start_environment.h"
#include "platform/qt/stop_signals.h"
#include "platform/qt/system_browser.h"
#include "platform/qt/window.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<QGuiApplication> connectToDisplay() {
    // Left alone, Qt advises at length to reinstall the program, and aborts.
    // The platform says why first, in a warning.
    static QString why;
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& what) {
            if (type != QtFatalMsg) {
                if (why.isEmpty()) why = what;
                return;
            }
            std::cerr << "drawpulse: cannot open a window: "
                      << (why.isEmpty() ? QString("no display answers") : why).toStdString()
                      << '\n';
            std::_Exit(EXIT_FAILURE);
        });
    auto application = makeApplication();
    qInstallMessageHandler(usual);
    return application;
}

fs::path resourceFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filesystemPath() / "resources";
}

fs::path standardFolder(QStandardPaths::StandardLocation location) {
    return QDir(QStandardPaths::writableLocation(location)).filesystemPath();
}

/// All but the resources, which lie beside the program.
FolderPaths foldersFor(const std::optional<fs::path>& dataDir) {
    if (dataDir) {
        const fs::path root = fs::absolute(*dataDir);
        return {root / "documents", root / "caches", root / "tmp", root / "photos", {}};
    }
    // Qt puts the app's name into the first two places.
    const fs::path data = standardFolder(QStandardPaths::AppDataLocation);
    const fs::path cache = standardFolder(QStandardPaths::CacheLocation);
    return {data / "documents",
            cache / "caches",
            cache / "tmp",
            standardFolder(QStandardPaths::PicturesLocation) / "Drawpulse",
            {}};
}

/// The app's folders, found before the environment is set up, which moves the standard ones.
FolderPaths setUpProcess(const HostOptions& options) {
    // Qt names the standard folders after the app, as its application object would.
    QCoreApplication::setApplicationName("drawpulse");
    FolderPaths folders = foldersFor(options.dataDir);
    setUpEnvironment(
        {.engineFolder = folders.temporary, .service = options.service, .engineSwitches = {}});
    return folders;
}

Desktop::Options desktopOptions(const HostOptions& options, const FolderPaths& folders,
                                double scale, const SystemBrowser& browser) {
    return {.screen = {.size = options.size, .scale = scale},
            .device = options.device,
            .folders = {folders.documents, folders.caches, folders.temporary, folders.photos,
                        resourceFolder()},
            .wallTime = [] { return std::time(nullptr); },
            .print = [](std::string_view line) { std::cout << line << '\n'
                                                           << std::flush; },
            .openUrl = [&browser](const std::string& address) { browser.open(address); }};
}

}  // namespace

struct Host::Parts {
    explicit Parts(const HostOptions& options)
        : folders(setUpProcess(options)),
          scale(options.scale.value_or(application->devicePixelRatio())),
          network(makeDeferredQtNetwork(options.service)),
          views(options.device, folders.temporary, options.service),
          desktop(desktopOptions(options, folders, scale, browser), *graphics, *network.network,
                  views),
          window(desktop.platform().stage, desktop.platform().events, views, options.resizable) {}

    /// Before any thread starts.
    FolderPaths folders;
    std::unique_ptr<QGuiApplication> application = connectToDisplay();
    /// Qt's accessibility connects to the session bus as the event loop starts, and the first frame
    /// waits for it. Connected meanwhile, where the bus may even have to be started first, the bus
    /// is ready by then; a bus that is missing is not looked for twice.
    std::jthread sessionBus{[] { QDBusConnection::sessionBus(); }};
    StopSignals stopSignals;
    SystemBrowser browser;
    double scale;
    std::unique_ptr<Graphics> graphics = makeQtGraphics(resourceFolder(), scale);
    /// Loads its libraries once the first frame is shown.
    DeferredNetwork network;
    QtNativeViews views;
    Desktop desktop;
    Window window;
};

Host::Host(const HostOptions& options) {
    try {
        parts_ = std::make_unique<Parts>(options);
    } catch (const fs::filesystem_error& error) {
        throw std::runtime_error("cannot make the folder " + error.path1().string() + ": " +
                                 error.code().message());
    }
    // Neither the title, the icon nor the network is needed for the first frame. Setting the first
    // title readies the window system's conversion of text for the whole process.
    parts_->window.afterFirstFrame(
        [&window = parts_->window, title = options.title, load = parts_->network.load] {
            window.setTitle(QString::fromStdString(title));
            // Told what the file is, so that Qt loads none of its image plugins to find out.
            QImageReader icon(QDir(resourceFolder()).filePath("images/appIcon.png"), "png");
            icon.setAutoDetectImageFormat(false);
            window.setIcon(QPixmap::fromImage(icon.read()));
            load();
        });
    parts_->window.open();
}

Host::~Host() = default;

Platform& Host::platform() {
    return parts_->desktop.platform();
}

int Host::run() {
    parts_->window.start();
    return QGuiApplication::exec();
}

}  // namespace drawpulse
