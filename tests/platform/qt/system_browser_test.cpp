#include "platform/qt/system_browser.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scoped_variables.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::Not;

TEST(SystemBrowser, GivesTheOpenerTheAddressAndTheEnvironmentThatTheAppStartedWith) {
    // An opener that writes down what it was given, whole once it is there.
    const TemporaryFolder folder;
    const auto opener = folder.path() / "xdg-open";
    const auto seen = folder.path() / "seen";
    std::ofstream(opener) << "#!/bin/sh\n{ echo \"$1\"; env; } > \"" << seen.string()
                          << ".part\" && mv \"" << seen.string() << ".part\" \"" << seen.string()
                          << "\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string searched = folder.path().string() + ":" + std::getenv("PATH");
    const ScopedVariables path("PATH", searched);
    const SystemBrowser browser;
    // What the web engine is given while a view lives.
    const ScopedVariables engines("XDG_DATA_HOME", folder.path().string());

    const std::string address = "http://127.0.0.1:1/a b?c=d&e";
    ASSERT_TRUE(browser.open(address));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream told(seen);
    std::vector<std::string> lines;
    for (std::string line; std::getline(told, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty()) << "the opener did not start";
    EXPECT_EQ(lines.front(), address);
    EXPECT_THAT(lines, Contains("PATH=" + searched));
    EXPECT_THAT(lines, Not(Contains("XDG_DATA_HOME=" + folder.path().string())));
}

}  // namespace
}  // namespace drawpulse
