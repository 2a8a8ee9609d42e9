#include "platform/qt/start_environment.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/face_files.h"
#include "tests/support/loopback_only.h"
#include "tests/support/stand_ins.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

TEST(StartEnvironment, LeavesTheSystemsFontSetUpTheUsersOwnFacesAndSettings) {
    // The user's data folder moves into the web engine's as the process starts.
    const TemporaryFolder home;
    DRAWPULSE_ON_LOOPBACK_ONLY({{"HOME", home.path()},
                                {"XDG_DATA_HOME", std::nullopt},
                                {"XDG_CONFIG_HOME", std::nullopt}});
    const fs::path started = originalEnvironment().value("HOME").toStdString();
    ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);

    // A face in the user's own fonts folder, and one in a folder that the user's settings name.
    const fs::path fonts = fs::path(DRAWPULSE_RESOURCES) / "fonts";
    const fs::path own = started / ".local/share/fonts/BebasNeueBold.ttf";
    const fs::path named = started / "more/BebasNeueRegular.ttf";
    fs::create_directories(own.parent_path());
    fs::create_directories(named.parent_path());
    fs::create_directories(started / ".config/fontconfig");
    fs::copy_file(fonts / own.filename(), own);
    fs::copy_file(fonts / named.filename(), named);
    std::ofstream(started / ".config/fontconfig/fonts.conf")
        << "<fontconfig><dir>" << named.parent_path().string() << "</dir></fontconfig>";

    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    // Found by whatever road the set-up takes to them.
    std::vector<std::string> found;
    for (const std::string& file : faceFiles(system)) found.push_back(fs::canonical(file));
    EXPECT_THAT(
        found, testing::IsSupersetOf({fs::canonical(own).string(), fs::canonical(named).string()}));
    FcConfigDestroy(system);
}

/// This machine's id, as the session bus gives it; empty where it has none.
std::string machineId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id;
        if (std::ifstream(file) >> id) return id;
    }
    return {};
}

TEST(StartEnvironment, LeavesTheInputMethodItsBusInTheUsersSettings) {
    // The address of the input method's bus, where its daemon writes it for the display.
    const TemporaryFolder home;
    const std::string id = machineId();
    if (id.empty()) GTEST_SKIP() << "this machine has no id";
    const fs::path address = home.path() / ".config/ibus/bus" / (id + "-unix-7");
    fs::create_directories(address.parent_path());
    std::ofstream(address) << "IBUS_ADDRESS=unix:path=" << (home.path() / "no-bus").string()
                           << "\nIBUS_DAEMON_PID=0\n";
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, address.c_str(), IN_OPEN), 0);

    // The test starts anew in a process of its own, which makes Qt's input context for that
    // method as it starts.
    const auto run = runOnLoopbackOnly(
        std::string(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
            "." + testing::UnitTest::GetInstance()->current_test_info()->name(),
        {{"HOME", home.path()},
         {"XDG_CONFIG_HOME", std::nullopt},
         {"DISPLAY", ":7"},
         {"QT_IM_MODULE", "ibus"}});
    if (run.outcome == LoopbackOnly::Here) return;
    if (run.outcome == LoopbackOnly::Unavailable) GTEST_SKIP() << run.whyUnavailable;
    ASSERT_EQ(run.outcome, LoopbackOnly::Passed);
    std::array<char, 4096> events{};
    EXPECT_GT(read(watch, events.data(), events.size()), 0) << "the address was never opened";
    close(watch);
}

/// The app, started on a display of no screen with its files in `data` and a home of its own.
/// Its console goes nowhere.
class StartedApp {
public:
    StartedApp(const fs::path& data, const fs::path& home) {
        QProcessEnvironment environment = originalEnvironment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            environment.remove(name);
        }
        environment.insert("HOME", QString::fromStdString(home.string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        std::vector<std::string> words{DRAWPULSE_APP, "--data-dir", data.string(), "--service",
                                       "http://127.0.0.1:9"};
        std::vector<std::string> variables;
        for (const QString& each : environment.toStringList()) {
            variables.push_back(each.toStdString());
        }
        std::vector<char*> argv, envp;
        for (std::string& each : words) argv.push_back(each.data());
        for (std::string& each : variables) envp.push_back(each.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        std::fflush(nullptr);
        process_ = fork();
        if (process_ == 0) {
            const int nowhere = open("/dev/null", O_WRONLY);
            if (nowhere >= 0) dup2(nowhere, STDOUT_FILENO);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    StartedApp(const StartedApp&) = delete;
    StartedApp& operator=(const StartedApp&) = delete;
    ~StartedApp() {
        if (process_ > 0 && !status_) {
            kill(process_, SIGKILL);
            waitpid(process_, nullptr, 0);
        }
    }

    /// How it ended, where it has.
    std::optional<int> ended() {
        int status = 0;
        if (!status_ && process_ > 0 && waitpid(process_, &status, WNOHANG) == process_) {
            status_ = status;
        }
        return status_;
    }

private:
    pid_t process_ = -1;
    std::optional<int> status_;
};

TEST(StartEnvironment, TheAppLeadsTheFontSetUpToTheUsersFacesWhateverStandsInThatPlace) {
    // A first run, with nothing of the app's made yet, and the rest.
    std::vector<StandIn> cases{{"nothing", [](const fs::path&) {}}};
    std::ranges::copy(standIns(), std::back_inserter(cases));
    for (const StandIn& standIn : cases) {
        SCOPED_TRACE(standIn.what);
        const TemporaryFolder data, home;
        const fs::path place = data.path() / "tmp/fonts";
        standIn.put(place);
        StartedApp app(data.path(), home.path());
        const fs::path faces = home.path() / ".local/share/fonts";
        const auto made = [&] {
            std::error_code error;
            return fs::is_symlink(fs::symlink_status(place, error)) &&
                   fs::read_symlink(place, error) == faces;
        };
        // Long enough for the slowest start under the sanitizer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!made() && !app.ended() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(made());
        const std::optional<int> ended = app.ended();
        EXPECT_FALSE(ended) << "the app stopped at once, with status "
                            << (WIFEXITED(*ended) ? WEXITSTATUS(*ended) : 128 + WTERMSIG(*ended));
    }
}

}  // namespace
}  // namespace drawpulse
