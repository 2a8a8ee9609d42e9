#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Tests of what the app sends where, run where nothing can leave the machine.

namespace drawpulse {

enum class LoopbackOnly {
    /// This process is the child: the test goes on.
    Here,
    /// The test ran in a child process, and passed or failed there.
    Passed,
    Failed,
    /// The child could not be made so.
    Unavailable,
};

/// How a test went on loopback only, and where it could not, why.
struct LoopbackOnlyRun {
    LoopbackOnly outcome;
    std::string whyUnavailable;
};

/// Variables set, or without a value unset.
using VariableChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// Runs the test of this name again, alone, in a child process inside a network that holds only
/// loopback and with no hosts file, name service switch or name server set: nothing that it sends
/// can leave the machine, and whatever it looks up goes to 127.0.0.1 port 53. The calling process
/// stays where it was. The child starts with the environment that this process started with, and
/// `changes`. That takes root; where the root of the file tree is no mount point, as in a chroot,
/// the child binds it onto itself so that its own mounts stay its own.
LoopbackOnlyRun runOnLoopbackOnly(const std::string& testName, const VariableChanges& changes = {});

/// Whether this process is the child that `runOnLoopbackOnly` started.
bool isOnLoopbackOnly();

/// Runs the calling test afresh on loopback alone, or skips it where that cannot be. It may be
/// given the `VariableChanges` that the child starts with.
#define DRAWPULSE_ON_LOOPBACK_ONLY(...)                                                            \
    do {                                                                                           \
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();                \
        const auto run = ::drawpulse::runOnLoopbackOnly(                                           \
            std::string(test->test_suite_name()) + "." + test->name() __VA_OPT__(, ) __VA_ARGS__); \
        switch (run.outcome) {                                                                     \
            case ::drawpulse::LoopbackOnly::Unavailable:                                           \
                GTEST_SKIP() << run.whyUnavailable;                                                \
            case ::drawpulse::LoopbackOnly::Failed:                                                \
                FAIL() << "failed on loopback only, as printed above";                             \
            case ::drawpulse::LoopbackOnly::Passed:                                                \
                return;                                                                            \
            case ::drawpulse::LoopbackOnly::Here:                                                  \
                break;                                                                             \
        }                                                                                          \
    } while (false)

/// The name server on loopback, inside `runOnLoopbackOnly`. It answers each name of `addresses`
/// (such as "vm.example.") with its IPv4 address, and every other question that no such name
/// exists, and keeps the names asked for.
class NameServer {
public:
    using Addresses = std::map<std::string, std::string>;
    explicit NameServer(Addresses addresses = {});
    ~NameServer();
    NameServer(const NameServer&) = delete;
    NameServer& operator=(const NameServer&) = delete;

    std::vector<std::string> questions() const;

private:
    Addresses addresses_;
    int socket_;
    mutable std::mutex mutex_;
    std::vector<std::string> questions_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace drawpulse
