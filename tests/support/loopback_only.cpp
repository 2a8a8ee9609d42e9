#include "tests/support/loopback_only.h"

#include <QProcessEnvironment>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/limits.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt/start_environment.h"

namespace drawpulse {
namespace {

constexpr const char* kInsideName = "DRAWPULSE_LOOPBACK_ONLY";
constexpr std::array<const char*, 3> kHidden{"/etc/hosts", "/etc/nsswitch.conf",
                                             "/etc/resolv.conf"};

/// The steps of making the child, each of which can fail.
enum class Step : int {
    Fork,
    Namespaces,
    Loopback,
    PrivateRoot,
    BindRoot,
    SharedRoot,
    EnterRoot,
    Hide,
    Start,
};

/// What the child sends up its pipe when a step fails. Once it starts the test, the pipe closes
/// with nothing sent.
struct Failure {
    Step step = Step::Fork;
    int error = 0;
    /// For `Step::Hide`, the place of the file in `kHidden`.
    std::size_t file = 0;
};

std::string describe(const Failure& failure) {
    const std::string error = std::strerror(failure.error);
    switch (failure.step) {
        case Step::Fork:
            return "cannot start a child process: " + error;
        case Step::Namespaces:
            return failure.error == EPERM ? "needs a network of its own, which takes root"
                                          : "cannot make a network of its own: " + error;
        case Step::Loopback:
            return "cannot raise loopback in a network of its own: " + error;
        case Step::PrivateRoot:
            return "cannot keep its mounts from the machine's: " + error;
        case Step::BindRoot:
            return "the root of the file tree is no mount point, and cannot be bound onto "
                   "itself: " +
                   error;
        case Step::SharedRoot:
            return "the root of the file tree is no mount point, and the mount that holds it "
                   "passes mounts on to the machine's, so that the child's would show there";
        case Step::EnterRoot:
            return "cannot enter the root of the file tree bound onto itself: " + error;
        case Step::Hide:
            return std::string("cannot hide ") + kHidden.at(failure.file) + ": " + error;
        case Step::Start:
            return "cannot start itself again: " + error;
    }
    return "cannot be made: " + error;
}

// Between fork and exec only system calls are safe: every text is made before, and what follows
// allocates nothing.

[[noreturn]] void fail(int report, Step step, std::size_t file = 0) {
    const Failure failure{.step = step, .error = errno, .file = file};
    // A report that cannot be sent leaves the test failed, which says as much.
    [[maybe_unused]] const ssize_t sent = write(report, &failure, sizeof failure);
    _exit(EXIT_FAILURE);
}

/// A new network starts with its loopback down.
bool raiseLoopback() {
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::snprintf(loopback.ifr_name, sizeof loopback.ifr_name, "lo");
    bool up = handle >= 0 && ioctl(handle, SIOCGIFFLAGS, &loopback) == 0;
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    up = up && ioctl(handle, SIOCSIFFLAGS, &loopback) == 0;
    if (handle >= 0) close(handle);
    return up;
}

/// Whether the mount at the root passes what is mounted on it to others, as
/// /proc/self/mountinfo says. What cannot be read counts as yes.
bool rootPassesMountsOn() {
    static std::array<char, 1 << 20> text;
    const int file = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (file < 0) return true;
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = read(file, text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) size = text.size();
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    close(file);
    if (size == text.size()) return true;
    // Each line: id, parent, device, root, mount point, options, optional fields, "-", and more.
    for (std::string_view rest(text.data(), size); !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        std::size_t at = 0;
        for (int field = 0; field < 4 && at != std::string_view::npos; ++field) {
            at = line.find(' ', at);
            if (at != std::string_view::npos) ++at;
        }
        if (at == std::string_view::npos || line.substr(at, 2) != "/ ") continue;
        return line.substr(at, line.find(" - ")).find(" shared:") != std::string_view::npos;
    }
    return true;
}

/// Makes the child's mounts its own, so that none of those it makes shows anywhere else.
void keepMountsToItself(int report) {
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return;
    if (errno != EINVAL) fail(report, Step::PrivateRoot);
    // The root is no mount point, as in a chroot, and the mount that holds it lies out of reach.
    // The root bound onto itself is one, which "/.." leads onto. If the mount that holds the root
    // passes mounts on, the machine's mounts have that one too by now: it is taken back at once.
    static std::array<char, PATH_MAX> workingFolder;
    if (!getcwd(workingFolder.data(), workingFolder.size())) workingFolder = {'/'};
    if (mount("/", "/", nullptr, MS_BIND | MS_REC, nullptr) != 0) fail(report, Step::BindRoot);
    if (rootPassesMountsOn()) {
        umount2("/..", MNT_DETACH);
        errno = 0;
        fail(report, Step::SharedRoot);
    }
    if (chdir("/..") != 0 || chroot(".") != 0 || chdir(workingFolder.data()) != 0) {
        fail(report, Step::EnterRoot);
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        fail(report, Step::PrivateRoot);
    }
}

[[noreturn]] void becomeChild(const char* program, char* const* argv, char* const* envp,
                              int report) {
    if (unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) fail(report, Step::Namespaces);
    if (!raiseLoopback()) fail(report, Step::Loopback);
    keepMountsToItself(report);
    // Where a file is missing there is nothing to hide.
    for (std::size_t file = 0; file < kHidden.size(); ++file) {
        if (access(kHidden[file], F_OK) == 0 &&
            mount("/dev/null", kHidden[file], nullptr, MS_BIND, nullptr) != 0) {
            fail(report, Step::Hide, file);
        }
    }
    execve(program, argv, envp);
    fail(report, Step::Start);
}

/// This program by a path that leads to it from this root. By its path, not by /proc/self/exe,
/// which leads to the file through the mount that it was found on: from a root bound onto itself
/// that mount is out of reach, and the test would not know its own folder, where the web engine's
/// library lies. Where that mount lies outside this root, as in a chroot made inside another root
/// bound onto itself, /proc/self/exe reads the path from the root of the mounts, and the end of it
/// that leads to the same file from here is taken. Where none does, /proc/self/exe is all there is.
std::string reachablePath() {
    constexpr const char* kSelf = "/proc/self/exe";
    std::error_code unknown;
    const std::string read = std::filesystem::read_symlink(kSelf, unknown);
    struct stat self {};
    if (unknown || read.empty() || stat(kSelf, &self) != 0) return kSelf;
    for (std::size_t at = 0; at != std::string::npos; at = read.find('/', at + 1)) {
        std::string end = read.substr(at);
        struct stat found {};
        if (stat(end.c_str(), &found) == 0 && found.st_dev == self.st_dev &&
            found.st_ino == self.st_ino) {
            return end;
        }
    }
    return kSelf;
}

}  // namespace

bool isOnLoopbackOnly() {
    return std::getenv(kInsideName) != nullptr;
}

LoopbackOnlyRun runOnLoopbackOnly(const std::string& testName, const VariableChanges& changes) {
    if (isOnLoopbackOnly()) return {.outcome = LoopbackOnly::Here, .whyUnavailable = {}};

    const std::string self = reachablePath();
    std::string program = "drawpulse_tests";
    std::string filter = "--gtest_filter=" + testName;
    std::array<char*, 3> argv{program.data(), filter.data(), nullptr};
    // As this process started, for the child sets its own variables up as it starts.
    QProcessEnvironment environment = originalEnvironment();
    environment.insert(kInsideName, "1");
    for (const auto& [name, value] : changes) {
        if (value) {
            environment.insert(QString::fromStdString(name), QString::fromStdString(*value));
        } else {
            environment.remove(QString::fromStdString(name));
        }
    }
    const QStringList listed = environment.toStringList();
    std::vector<std::string> variables;
    variables.reserve(listed.size());
    for (const QString& each : listed) variables.push_back(each.toStdString());
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& each : variables) envp.push_back(each.data());
    envp.push_back(nullptr);

    const auto unavailable = [](const Failure& failure) {
        return LoopbackOnlyRun{.outcome = LoopbackOnly::Unavailable,
                               .whyUnavailable = describe(failure)};
    };
    std::array<int, 2> report{};
    if (pipe2(report.data(), O_CLOEXEC) != 0) return unavailable({.error = errno});
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) becomeChild(self.c_str(), argv.data(), envp.data(), report[1]);
    const int forkError = errno;
    close(report[1]);
    Failure failure{.error = forkError};
    ssize_t got = 0;
    while (child > 0 && (got = read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (child < 0) return unavailable(failure);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (got == sizeof failure) return unavailable(failure);
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {.outcome = passed ? LoopbackOnly::Passed : LoopbackOnly::Failed, .whyUnavailable = {}};
}

NameServer::NameServer(Addresses addresses)
    : addresses_(std::move(addresses)), socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
    constexpr std::uint16_t kPort = 53;
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(kPort), .sin_addr = {}, .sin_zero = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::perror("the name server cannot listen");
        std::abort();
    }
    thread_ = std::thread([this] {
        pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
        while (!stopping_) {
            if (poll(&waiting, 1, 20) <= 0) continue;
            std::array<unsigned char, 512> message{};
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t size = recvfrom(socket_, message.data(), message.size(), 0,
                                          reinterpret_cast<sockaddr*>(&from), &fromSize);
            constexpr std::size_t kHeaderSize = 12;
            if (size < static_cast<ssize_t>(kHeaderSize)) continue;
            std::string name;
            std::size_t at = kHeaderSize;
            for (; at < static_cast<std::size_t>(size) && message[at]; at += message[at] + 1U) {
                name.append(reinterpret_cast<const char*>(&message[at + 1]), message[at]) += '.';
            }
            // The question's end: its name's last byte, its type and its class.
            constexpr std::size_t kTypeAndClass = 4;
            const std::size_t questionEnd = at + 1 + kTypeAndClass;
            if (questionEnd > static_cast<std::size_t>(size)) continue;
            {
                const std::lock_guard lock(mutex_);
                questions_.push_back(name);
            }
            // An answer, to be taken as it comes, of the question alone: no such name, or for a
            // name that it knows, its IPv4 address and no IPv6 one.
            constexpr unsigned char kAnswer = 0x80, kRecursionOffered = 0x80, kNoSuchName = 3;
            constexpr unsigned char kIpv4Type = 1;
            message[2] |= kAnswer;
            std::fill(message.begin() + 6, message.begin() + kHeaderSize, 0);
            std::size_t answerSize = questionEnd;
            const auto known = addresses_.find(name);
            in_addr ipv4{};
            if (known == addresses_.end()) {
                message[3] = kRecursionOffered | kNoSuchName;
            } else {
                message[3] = kRecursionOffered;
                constexpr std::size_t kRecordSize = 16;
                if (message[at + 2] == kIpv4Type && answerSize + kRecordSize <= message.size() &&
                    inet_pton(AF_INET, known->second.c_str(), &ipv4) == 1) {
                    message[7] = 1;
                    // The question's name, its type and class, a minute to keep it, 4 bytes.
                    const std::array<unsigned char, 12> record{0xC0, kHeaderSize, 0, 1,  0, 1,
                                                               0,    0,           0, 60, 0, 4};
                    std::ranges::copy(record, message.begin() + answerSize);
                    std::memcpy(&message[answerSize + record.size()], &ipv4, sizeof ipv4);
                    answerSize += record.size() + sizeof ipv4;
                }
            }
            sendto(socket_, message.data(), answerSize, 0, reinterpret_cast<const sockaddr*>(&from),
                   fromSize);
        }
    });
}

std::vector<std::string> NameServer::questions() const {
    const std::lock_guard lock(mutex_);
    return questions_;
}

NameServer::~NameServer() {
    stopping_ = true;
    thread_.join();
    close(socket_);
}

}  // namespace drawpulse
