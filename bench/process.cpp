/*
 * Runs a program with one more library preloaded and watches it through a pipe and `/proc`. The
 * child holds the pipe's write end at `kFrameSignalDescriptor`, and each byte read from the other
 * end counts as one frame. The destructor ends the child and waits for it before it closes the
 * pipe.
 */
#include "bench/process.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/helpers/frame_signal.h"

namespace drawpulse::bench {
namespace {

std::ifstream procFile(pid_t process, const char* name) {
    return std::ifstream("/proc/" + std::to_string(process) + "/" + name);
}

// The pointers lead into `texts`, which must outlive them unchanged.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Memory residentMemory(pid_t process) {
    double allPages = 0;
    double residentPages = 0;
    // The file counts in pages: 25,600 resident pages of 4096 bytes give 100 MiB.
    procFile(process, "statm") >> allPages >> residentPages;
    return {residentPages * getpagesize() / (1 << 20)};
}

Process::Process(std::vector<std::string> command) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.emplace_back("LD_PRELOAD=" DRAWPULSE_FRAME_SIGNAL);

    int ends[2];
    // Both ends close when the child's program starts; only the copy made by `adddup2` lacks that
    // flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    frames_ = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], kFrameSignalDescriptor);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, output, "/dev/null", O_WRONLY, 0);
    }
    const int error =
        posix_spawn(&id_, command.front().c_str(), &files, nullptr, nullTerminated(command).data(),
                    nullTerminated(environment).data());
    posix_spawn_file_actions_destroy(&files);
    // While the parent kept its own write end, `read` could never report that the child has gone.
    close(ends[1]);
    if (error != 0) {
        // A constructor that throws gets no destructor call, so the pipe is closed here.
        close(frames_);
        throw std::runtime_error("cannot start " + command.front());
    }
}

Process::~Process() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
    close(frames_);
}

bool Process::awaitFrame(Duration patience) {
    pollfd signal{.fd = frames_, .events = POLLIN};
    // A closed pipe also ends the wait; `read` then returns 0, which becomes the exception. Frames
    // not yet read stay queued for later calls.
    if (poll(&signal, 1, static_cast<int>(patience.count())) == 0) return false;
    char frame = 0;
    if (read(frames_, &frame, 1) != 1) throw std::runtime_error("a window has ended by itself");
    return true;
}

Duration Process::processorTime() const {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read a window's processor time");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

bool Process::hasLoaded(std::string_view library) const {
    std::ifstream maps = procFile(id_, "maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(library) != std::string::npos) return true;
    }
    return false;
}

}  // namespace drawpulse::bench
