#include "platform/qt/start_environment.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include <unistd.h>

#include "platform/loopback_port.h"
#include "platform/qt/xml_text.h"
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

/// Text inside the double quotes of a shell-like line.
std::string escapedForQuotes(const std::string& text) {
    std::string escaped;
    for (const char each : text) {
        if (each == '"' || each == '\\' || each == '$' || each == '`') escaped += '\\';
        escaped += each;
    }
    return escaped;
}

/// The user's folders for data and settings as the process found them.
struct UserFolders {
    std::string data;
    std::string config;
};

UserFolders userFolders(const QProcessEnvironment& environment) {
    const QString home = environment.value("HOME");
    const auto folder = [&](const char* name, const char* inHome) {
        const QString set = environment.value(name);
        return (set.startsWith('/') ? set : home + inHome).toStdString();
    };
    return {.data = folder("XDG_DATA_HOME", "/.local/share"),
            .config = folder("XDG_CONFIG_HOME", "/.config")};
}

/// Tells whether `path` holds `content`, which it is given where it holds anything else. A file
/// that is already as it should be is left alone: emptied and written again, it would be written
/// through to the disk at once.
bool holdsOrWrite(const fs::path& path, const std::string& content) {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        const std::string held{std::istreambuf_iterator<char>(existing), {}};
        if (held == content) return true;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    file.close();
    return static_cast<bool>(file);
}

/// The engine's settings folder, in which its downloads folder is its own, and in which the
/// system's font set-up still finds the user's own faces and settings for fonts. Tells whether
/// it could be written.
bool writeEngineSettings(const fs::path& folder, const UserFolders& user,
                         const fs::path& engineFolder) {
    std::error_code error;
    fs::create_directories(folder / "fontconfig", error);
    const std::string userDirs =
        "XDG_DOWNLOAD_DIR=\"" + escapedForQuotes(engineFolder.string()) + "\"\n";
    const std::string fonts =
        "<?xml version=\"1.0\"?>\n<fontconfig>\n"
        "  <dir>" +
        escapedForXml(user.data + "/fonts") +
        "</dir>\n"
        "  <include ignore_missing=\"yes\">" +
        escapedForXml(user.config + "/fontconfig/conf.d") +
        "</include>\n"
        "  <include ignore_missing=\"yes\">" +
        escapedForXml(user.config + "/fontconfig/fonts.conf") + "</include>\n</fontconfig>\n";
    return !error && holdsOrWrite(folder / "user-dirs.dirs", userDirs) &&
           holdsOrWrite(folder / "fontconfig" / "fonts.conf", fonts);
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
    const fs::path settings = start.engineFolder / "settings";
    if (!switches ||
        !writeEngineSettings(settings, userFolders(kept.environment), start.engineFolder)) {
        return;
    }
    put("QTWEBENGINE_CHROMIUM_FLAGS",
        kept.environment.value("QTWEBENGINE_CHROMIUM_FLAGS").toStdString() + " " +
            start.engineSwitches + *switches);
    // The engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) put("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Where the engine begins a file that a page offers: the user's data folder (Qt 6.4), or the
    // user's downloads folder and else the temporary folder (Qt 6.8).
    put("XDG_DATA_HOME", start.engineFolder.string());
    put("XDG_CONFIG_HOME", settings.string());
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
