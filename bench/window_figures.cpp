#include "bench/window_figures.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "bench/process.h"
#include "bench/timing.h"
#include "tests/support/temporary_folder.h"
#include "tools/sample_service/server.h"

namespace drawpulse::bench {
namespace {

using Command = std::vector<std::string>;

constexpr const char* kEmptyWindow = "an empty window";

Command appCommand(const sample_service::Server& service, const TemporaryFolder& data,
                   const char* scale = "1") {
    return {DRAWPULSE_APP, "--service", service.url(), "--data-dir", data.path(), "--scale", scale};
}

void awaitFirstFrame(Process& process) {
    if (!process.awaitFrame(30'000ms)) throw std::runtime_error("a window never showed");
}

void awaitStillness(Process& process) {
    constexpr int kMostFrames = 1000;
    awaitFirstFrame(process);
    for (int frames = 0; frames < kMostFrames && process.awaitFrame(2000ms);) ++frames;
}

/// After a first start the app has its stored files, and opens on the home page.
void startOnce(const Command& app) {
    Process process(app);
    awaitStillness(process);
}

Duration timeToFirstFrame(const Command& command) {
    std::optional<Process> process;
    return timeOf([&] { awaitFirstFrame(process.emplace(command)); });
}

struct Rest {
    std::string frames;
    std::string shareOfCore;
    Memory memory;
    std::string webEngine;
};

Rest watchRest(const Command& command) {
    constexpr Duration kWatch = 5000ms;
    Process process(command);
    awaitStillness(process);

    const Duration busyBefore = process.processorTime();
    int frames = 0;
    Duration watched{0};
    while (watched < kWatch) {
        watched += timeOf([&] { frames += process.awaitFrame(kWatch) ? 1 : 0; });
    }
    return {std::to_string(frames),
            decimal(100 * (process.processorTime() - busyBefore) / watched) + " %",
            process.memory(), process.hasLoaded("WebEngine") ? "yes" : "no"};
}

}  // namespace

Figures measureLaunch() {
    // Each of the six orders of the three kinds of launch, nine times.
    constexpr int kLaunches = 54;
    const sample_service::Server service;
    const TemporaryFolder data;
    startOnce(appCommand(service, data));
    // A desktop's display has other windows on it. Left alone, the display starts afresh as each
    // window closes, and the next launch would wait for it.
    Process neighbour({DRAWPULSE_EMPTY_WINDOW});
    awaitFirstFrame(neighbour);

    // In turns, so that whatever else the machine does weighs on all alike, and in each of their
    // orders in turn: the system puts a new process on a core by what ran just before it, and a
    // kind of launch that always came after the same one would keep landing on the same core.
    constexpr std::size_t kEmpty = 0;
    constexpr std::size_t kUsual = 1;
    constexpr std::size_t kFirst = 2;
    std::array<Times, 3> times;
    std::array order{kEmpty, kUsual, kFirst};
    for (int count = 0; count < kLaunches; ++count) {
        const TemporaryFolder noData;
        for (const std::size_t kind : order) {
            const Command command = kind == kEmpty
                                        ? Command{DRAWPULSE_EMPTY_WINDOW}
                                        : appCommand(service, kind == kUsual ? data : noData);
            times[kind].push_back(timeToFirstFrame(command));
        }
        std::ranges::next_permutation(order);
    }
    const Baseline<Duration> baseline{median(times[kEmpty]), kEmptyWindow};
    return {compare("launch to first frame", median(times[kUsual]), baseline, "ratio 1.2"),
            compare("  on the very first start", median(times[kFirst]), baseline, "ratio 1.2")};
}

Figures measureRest() {
    const sample_service::Server service;
    const TemporaryFolder data;
    startOnce(appCommand(service, data));

    const Rest app = watchRest(appCommand(service, data));
    const Rest empty = watchRest({DRAWPULSE_EMPTY_WINDOW});
    const Rest atScale3 = watchRest(appCommand(service, data, "3"));
    const auto figure = [&](const char* what, std::string Rest::*value, const char* goal) {
        return Figure{what, app.*value, empty.*value + ", " + kEmptyWindow, "", goal};
    };
    const Baseline<Memory> emptyMemory{empty.memory, kEmptyWindow};
    return {figure("resting on the home page: frames", &Rest::frames, "0"),
            figure("  share of a core", &Rest::shareOfCore, "1 %"),
            compare("  resident memory at scale 1", app.memory, emptyMemory, "60 MiB"),
            compare("  resident memory at scale 3", atScale3.memory, emptyMemory, "60 MiB"),
            figure("  web engine loaded", &Rest::webEngine, "no")};
}

}  // namespace drawpulse::bench
