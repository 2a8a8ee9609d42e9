#include "platform/qt/start_environment.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "tests/support/face_files.h"
#include "tests/support/loopback_only.h"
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

}  // namespace
}  // namespace drawpulse
