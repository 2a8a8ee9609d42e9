#include "tests/support/loopback_only.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace drawpulse {
namespace {

constexpr const char* kInsideName = "DRAWPULSE_LOOPBACK_ONLY";
/// The child's status when it cannot make its network.
constexpr int kUnavailable = 77;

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

/// Between fork and exec only system calls are safe, so every text is made before.
[[noreturn]] void becomeChild(char* const* argv, char* const* envp) {
    if (unshare(CLONE_NEWNET | CLONE_NEWNS) != 0 || !raiseLoopback() ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        _exit(kUnavailable);
    }
    // Where a file is missing there is nothing to hide.
    for (const char* file : {"/etc/hosts", "/etc/nsswitch.conf", "/etc/resolv.conf"}) {
        if (access(file, F_OK) == 0 && mount("/dev/null", file, nullptr, MS_BIND, nullptr) != 0) {
            _exit(kUnavailable);
        }
    }
    execve("/proc/self/exe", argv, envp);
    _exit(kUnavailable);
}

}  // namespace

LoopbackOnly runOnLoopbackOnly(const std::string& testName) {
    if (std::getenv(kInsideName)) return LoopbackOnly::Here;

    std::string program = "drawpulse_tests";
    std::string filter = "--gtest_filter=" + testName;
    std::array<char*, 3> argv{program.data(), filter.data(), nullptr};
    std::string inside = std::string(kInsideName) + "=1";
    std::vector<char*> envp{inside.data()};
    for (char** each = environ; *each; ++each) envp.push_back(*each);
    envp.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return LoopbackOnly::Unavailable;
    if (child == 0) becomeChild(argv.data(), envp.data());

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUnavailable) return LoopbackOnly::Unavailable;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? LoopbackOnly::Passed
                                                         : LoopbackOnly::Failed;
}

NameServer::NameServer() : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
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
            for (std::size_t at = kHeaderSize; at < static_cast<std::size_t>(size) && message[at];
                 at += message[at] + 1U) {
                name.append(reinterpret_cast<const char*>(&message[at + 1]), message[at]) += '.';
            }
            {
                const std::lock_guard lock(mutex_);
                questions_.push_back(name);
            }
            // An answer, to be taken as it comes, that holds no record: no such name.
            constexpr unsigned char kAnswer = 0x80, kRecursionOffered = 0x80, kNoSuchName = 3;
            message[2] |= kAnswer;
            message[3] = kRecursionOffered | kNoSuchName;
            sendto(socket_, message.data(), static_cast<std::size_t>(size), 0,
                   reinterpret_cast<const sockaddr*>(&from), fromSize);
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
