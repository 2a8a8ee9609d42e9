#include "tests/support/loopback_only.h"

#include <QProcessEnvironment>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <net/if.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt/start_environment.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

TEST(LoopbackOnly, TheChildHasOnlyLoopbackAndNoHostsFileButFindsItself) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    std::vector<std::string> interfaces;
    struct if_nameindex* all = if_nameindex();
    for (const struct if_nameindex* each = all; each && each->if_index; ++each) {
        interfaces.emplace_back(each->if_name);
    }
    if_freenameindex(all);
    EXPECT_THAT(interfaces, ElementsAre("lo"));
    for (const char* file : {"/etc/hosts", "/etc/nsswitch.conf", "/etc/resolv.conf"}) {
        std::ifstream stream(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "") << file;
    }
    // Its folder holds the web engine's library.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::error_code missing;
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe", missing)) << self;
}

/// What came of running the test above on loopback only from a process set up otherwise.
struct Ran {
    int outcome = -1;
    std::string whyUnavailable;
    /// Whether that left a mount on the root of the file tree of the process it ran from.
    bool leftAMount = false;
};

/// Whether something is mounted on the root of the file tree, as a chroot sees it.
bool somethingOnTheRoot() {
    struct statx root {};
    // From the root, ".." leads onto what is mounted there.
    return statx(AT_FDCWD, "/..", 0, 0, &root) == 0 &&
           (root.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

/// Runs that test from a process of its own, which `setUp` readies with system calls alone and
/// which then sends back what came of it. Nothing where `setUp` fails.
std::optional<Ran> runFrom(const std::function<bool()>& setUp) {
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) return std::nullopt;
    const pid_t helper = fork();
    if (helper == 0) {
        close(pipe[0]);
        if (!setUp()) _exit(EXIT_FAILURE);
        const bool mountedBefore = somethingOnTheRoot();
        const LoopbackOnlyRun run =
            runOnLoopbackOnly("LoopbackOnly.TheChildHasOnlyLoopbackAndNoHostsFileButFindsItself");
        const bool leftAMount = !mountedBefore && somethingOnTheRoot();
        const std::string message = std::to_string(static_cast<int>(run.outcome)) +
                                    (leftAMount ? "1" : "0") + run.whyUnavailable;
        const bool sent =
            write(pipe[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        _exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(pipe[1]);
    std::string message;
    std::array<char, 512> part{};
    for (ssize_t got = 0; helper > 0 && (got = read(pipe[0], part.data(), part.size())) != 0;) {
        if (got > 0) message.append(part.data(), static_cast<std::size_t>(got));
        if (got < 0 && errno != EINTR) break;
    }
    close(pipe[0]);
    int status = 0;
    while (helper > 0 && waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || message.size() < 2) return std::nullopt;
    return Ran{.outcome = message[0] - '0',
               .whyUnavailable = message.substr(2),
               .leftAMount = message[1] == '1'};
}

/// A root of a file tree that holds all of this machine's but is no mount point, as in a chroot,
/// on a mount of its own that passes mounts on to its copies, or not.
class Chroot {
public:
    explicit Chroot(bool passesMountsOn)
        : passesMountsOn_(passesMountsOn), mount_(folder_.path()), root_(folder_.path() / "root") {
        for (const fs::directory_entry& entry : fs::directory_iterator("/")) {
            const fs::path place = fs::path(root_) / entry.path().filename();
            if (entry.is_symlink()) {
                links_.push_back({fs::read_symlink(entry.path()), place});
            } else if (entry.is_directory()) {
                folders_.push_back({entry.path(), place});
            }
        }
    }

    /// In a helper, with system calls alone: a mount namespace of its own, and the root entered.
    /// Bound onto itself, the root is entered as a build root is, and the mount that holds it is
    /// hidden from inside, so that no path from the root of the mounts leads into it from there.
    bool enter(bool boundOntoItself = false) const {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mount_.c_str(), "tmpfs", 0, nullptr) != 0 ||
            (passesMountsOn_ && mount(nullptr, mount_.c_str(), nullptr, MS_SHARED, nullptr) != 0) ||
            mkdir(root_.c_str(), 0755) != 0) {
            return false;
        }
        for (const auto& [target, link] : links_) {
            if (symlink(target.c_str(), link.c_str()) != 0) return false;
        }
        for (const auto& [source, target] : folders_) {
            if (mkdir(target.c_str(), 0755) != 0 ||
                mount(source.c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
                return false;
            }
        }
        if (boundOntoItself &&
            mount(root_.c_str(), root_.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
            return false;
        }
        return chroot(root_.c_str()) == 0 && chdir("/") == 0 &&
               (!boundOntoItself || access(mount_.c_str(), F_OK) != 0 ||
                mount("tmpfs", mount_.c_str(), "tmpfs", 0, nullptr) == 0);
    }

private:
    struct Pair {
        std::string first, second;
    };
    bool passesMountsOn_;
    TemporaryFolder folder_;
    std::string mount_, root_;
    std::vector<Pair> links_, folders_;
};

TEST(LoopbackOnly, SaysWhyItCannotRunAndMendsARootThatIsNoMountPoint) {
    if (geteuid() != 0) GTEST_SKIP() << "makes the places that it runs from as root";
    const Chroot privateRoot(false), sharedRoot(true);
    const struct {
        const char* where;
        std::function<bool()> setUp;
        LoopbackOnly outcome;
        const char* why;
    } cases[] = {
        {"as another user", [] { return setgid(65534) == 0 && setuid(65534) == 0; },
         LoopbackOnly::Unavailable, "needs a network of its own, which takes root"},
        {"where the root is no mount point", [&] { return privateRoot.enter(); },
         LoopbackOnly::Passed, ""},
        {"where the root is no mount point, on a mount that passes mounts on",
         [&] { return sharedRoot.enter(); }, LoopbackOnly::Unavailable,
         "the root of the file tree is no mount point, and the mount that holds it passes mounts "
         "on to the machine's"},
    };
    for (const auto& [where, setUp, outcome, why] : cases) {
        const std::optional<Ran> ran = runFrom(setUp);
        if (!ran) GTEST_SKIP() << "cannot make a place to run from " << where;
        EXPECT_EQ(ran->outcome, static_cast<int>(outcome)) << where;
        if (*why) {
            EXPECT_THAT(ran->whyUnavailable, HasSubstr(why)) << where;
        } else {
            EXPECT_THAT(ran->whyUnavailable, IsEmpty()) << where;
        }
        EXPECT_FALSE(ran->leftAMount) << where;
    }
}

// Set in the test below where it has started itself again inside a root bound onto itself.
constexpr const char* kInABoundRoot = "DRAWPULSE_IN_A_BOUND_ROOT";

TEST(LoopbackOnly, RunsFromARootThatIsNoMountPointInsideARootBoundOntoItself) {
    if (std::getenv(kInABoundRoot)) {
        // Started from inside the root bound onto itself: its own file lies on a mount that a
        // chroot made here cannot reach.
        const Chroot inner(false);
        const std::optional<Ran> ran = runFrom([&] { return inner.enter(); });
        ASSERT_TRUE(ran) << "cannot make a place to run from inside the root bound onto itself";
        EXPECT_EQ(ran->outcome, static_cast<int>(LoopbackOnly::Passed)) << ran->whyUnavailable;
        EXPECT_FALSE(ran->leftAMount);
        return;
    }
    if (geteuid() != 0) GTEST_SKIP() << "makes the places that it runs from as root";
    const Chroot outer(false);
    std::error_code unknown;
    const std::string self = fs::read_symlink("/proc/self/exe", unknown);
    ASSERT_FALSE(unknown) << unknown.message();
    std::string program = "drawpulse_tests";
    std::string filter = "--gtest_filter=LoopbackOnly." +
                         std::string(testing::UnitTest::GetInstance()->current_test_info()->name());
    std::array<char*, 3> argv{program.data(), filter.data(), nullptr};
    QProcessEnvironment environment = originalEnvironment();
    environment.insert(kInABoundRoot, "1");
    std::vector<std::string> variables;
    for (const QString& each : environment.toStringList()) variables.push_back(each.toStdString());
    std::vector<char*> envp;
    for (std::string& each : variables) envp.push_back(each.data());
    envp.push_back(nullptr);

    // The test's own file is found by the path that it has from here, inside the root as outside.
    constexpr int kCannotEnter = 125;
    std::fflush(nullptr);
    const pid_t helper = fork();
    if (helper == 0) {
        if (!outer.enter(true)) _exit(kCannotEnter);
        execve(self.c_str(), argv.data(), envp.data());
        _exit(kCannotEnter);
    }
    ASSERT_GT(helper, 0);
    int status = 0;
    while (waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotEnter) GTEST_SKIP() << "cannot make a root bound onto itself";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "failed inside the root bound onto itself, as printed above";
}

}  // namespace
}  // namespace drawpulse
