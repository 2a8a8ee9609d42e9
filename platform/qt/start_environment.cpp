#include "platform/qt/start_environment.h"

#include <cstdlib>
#include <optional>

#include <unistd.h>

#include "platform/gate.h"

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

/// The switches that keep the engine's pages where the app's own downloads may go. Nothing where
/// no port can be held for the gate.
std::optional<std::string> engineSwitches(const std::string& service) {
    // Every connection of the engine's, to this machine too, goes through the app's gate, which
    // decides on the address that it connects to: a page's requests, their redirects, which the
    // engine follows before the request guard hears of them, the connections that it opens ahead
    // of a page's hints, WebSockets and WebRTC's TCP. The engine names nothing to the gate but
    // the host that it was given, and looks up no name of its own.
    const auto gate = holdEngineGate(service);
    if (!gate) return std::nullopt;
    return " --proxy-server=127.0.0.1:" + std::to_string(*gate) +
           " --proxy-bypass-list=<-loopback>"
           // QUIC and WebTransport speak UDP, which no proxy of http carries: with the proxy the
           // engine sends none, and these keep it so (on Qt 6.8 pages keep the interface).
           " --disable-quic --disable-blink-features=WebTransport"
           // WebRTC speaks to any address that a page names, past the guard. No screen needs it,
           // and pages lose it; should one reach it all the same, it has no UDP, no STUN and none
           // of the machine's own addresses, and its TURN over TCP goes through the gate.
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
    // Whatever stands there is the app's own, of an earlier run. On a first run, nothing of the
    // engine's folder has been made yet.
    fs::remove_all(faces, error);
    fs::create_directories(engineFolder, error);
    if (error) return false;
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
