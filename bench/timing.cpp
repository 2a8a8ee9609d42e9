/*
 * Times work either once by the steady clock or repeatedly through Google Benchmark, whose runs a
 * silent reporter collects for the median.
 */
#include "bench/timing.h"

#include <algorithm>

#include <benchmark/benchmark.h>

namespace drawpulse::bench {
namespace {

/// Keeps the time of each repetition, and prints nothing.
struct Collector : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The library also reports aggregates such as the mean, which would distort the
            // median. The times come in milliseconds, as `Duration` counts.
            if (run.run_type == Run::RT_Iteration) times.emplace_back(run.GetAdjustedRealTime());
        }
    }

    Times times;
};

}  // namespace

Duration timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Duration steadyTimeOf(const std::function<void()>& work) {
    const auto repeat = [&work](benchmark::State& state) {
        while (state.KeepRunning()) {
            work();
            benchmark::ClobberMemory();
        }
    };
    benchmark::RegisterBenchmark("work", repeat)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.02)
        ->Repetitions(15);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "work");
    // `repeat` refers to `work`, so its registration must not outlast this call.
    benchmark::ClearRegisteredBenchmarks();
    return median(collector.times);
}

Duration percentile(Times times, std::size_t percent) {
    std::ranges::sort(times);
    // Of 15 times, 50 percent gives index 15 * 50 / 100 = 7, the middle one. An empty list or 100
    // percent throws `std::out_of_range`.
    return times.at(times.size() * percent / 100);
}

Duration median(Times times) {
    return percentile(std::move(times), 50);
}

}  // namespace drawpulse::bench
