#include "platform/qt/start_environment.h"

#include <cstdlib>
#include <optional>

#include <unistd.h>

#include "platform/loopback_port.h"
#include "platform/url.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

struct Original {
    bool hasRun = false;
    bool isSetUp = false;
    QProcessEnvironment environment;
};

Original& original() {
    static Original kept;
    return kept;
}

/// The service's host and port, as the engine's list of addresses that take no proxy names them,
/// where it is plain http on this machine.
std::string plainServiceOnThisMachine(const std::string& service) {
    const auto url = parseUrl(service);
    if (!url || url->scheme != "http" || !isThisMachine(url->host)) return {};
    const bool isIpv6 = url->host.find(':') != std::string::npos;
    return (isIpv6 ? "[" + url->host + "]" : url->host) + ":" + std::to_string(*portOf(*url));
}

/// The switches that keep the engine's pages where the app's own downloads may go. Nothing where
/// no port can be held for the fence.
std::optional<std::string> engineSwitches(const std::string& service) {
    // The engine follows a redirect before the request guard hears of it, and it connects ahead
    // of a page's hints with no guard at all. So that nothing plain is even looked up on its way
    // elsewhere, plain http goes through a proxy that takes no connection, even to this machine,
    // but for the service's own address. WebSockets take the https rule: wss goes anywhere, as
    // https does, and the guard refuses a plain ws one before anything is looked up; a WebSocket
    // follows no redirect.
    const auto fence = holdLoopbackPort(false);
    if (!fence) return std::nullopt;
    std::string bypass = "<-loopback>";
    if (const std::string reached = plainServiceOnThisMachine(service); !reached.empty()) {
        bypass += ";" + reached;
    }
    return " --proxy-server=http=127.0.0.1:" + std::to_string(*fence) +
           ";https=direct:// --proxy-bypass-list=" + bypass +
           // WebRTC speaks to any address that a page names, past the guard and the fence.
           // No screen needs it, and pages lose it; should one reach it all the same, it has no
           // UDP, no STUN and none of the machine's own addresses.
           " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
}

/// The user's own folder of data as the process found it.
fs::path userDataFolder(const QProcessEnvironment& environment) {
    const QString set = environment.value("XDG_DATA_HOME");
    return (set.startsWith('/') ? set : environment.value("HOME") + "/.local/share").toStdString();
}

/// Has the system's font set-up, which takes its user's faces from the data folder, find the
/// user's own where the data folder has moved into `engineFolder`. Tells whether it could.
bool keepUsersFaces(const fs::path& engineFolder, const fs::path& userData) {
    const fs::path faces = engineFolder / "fonts";
    const fs::path own = userData / "fonts";
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(faces, error)) && fs::read_symlink(faces, error) == own) {
        return true;
    }
    // Whatever stands there is the app's own, of an earlier run.
    fs::remove_all(faces, error);
    fs::create_directory_symlink(own, faces, error);
    return !error;
}

void put(const char* name, const std::string& value) {
    setenv(name, value.c_str(), 1);
}

}  // namespace

void setUpEnvironment(const StartEnvironment& start) {
    Original& kept = original();
    if (kept.hasRun) return;
    kept.hasRun = true;
    kept.environment = QProcessEnvironment::systemEnvironment();

    // The web engine, loaded late, takes OpenGL from the windows, which are kept from using it,
    // and draws in software.
    put("QT_XCB_GL_INTEGRATION", "none");
    put("QT_QUICK_BACKEND", "software");

    const auto switches = engineSwitches(start.service);
    if (!switches || !keepUsersFaces(start.engineFolder, userDataFolder(kept.environment))) return;
    put("QTWEBENGINE_CHROMIUM_FLAGS",
        kept.environment.value("QTWEBENGINE_CHROMIUM_FLAGS").toStdString() + " " +
            start.engineSwitches + *switches);
    // The engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) put("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Where the engine begins a file that a page offers, before it asks whether to take it: the
    // user's data folder (Qt 6.4), or else the temporary folder. The settings folder stays the
    // user's, where Qt and its plugins find the input method's bus, logging rules and the
    // desktop's theme; the engine's own downloads folder is its profile's.
    put("XDG_DATA_HOME", start.engineFolder.string());
    put("TMPDIR", start.engineFolder.string());
    kept.isSetUp = true;
}

bool hasSetUpEnvironment() {
    return original().isSetUp;
}

QProcessEnvironment originalEnvironment() {
    const Original& kept = original();
    return kept.hasRun ? kept.environment : QProcessEnvironment::systemEnvironment();
}

}  // namespace drawpulse
