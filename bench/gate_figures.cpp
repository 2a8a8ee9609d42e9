/*
 * Measures what the gate adds to loading one page's stories. It starts a sample service and a
 * gate, loads the same path through two clients, one straight and one with the gate as its proxy,
 * and keeps the times of both and their differences. The figures give medians and 99th
 * percentiles.
 */
#include "bench/gate_figures.h"

#include <stdexcept>

#include <httplib.h>

#include "bench/timing.h"
#include "platform/gate.h"
#include "tools/sample_service/server.h"

namespace drawpulse::bench {
namespace {

/// A game page's stories, as the app loads them.
constexpr const char* kStories = "/lottery/gamepage.php?gameId=101";

Duration loadWith(httplib::Client& client) {
    return timeOf([&client] {
        const auto answer = client.Get(kStories);
        // A failed load throws and ends the measurement, so that a quick error is not counted as a
        // fast load. The check itself is within the timed span.
        if (!answer || answer->status != 200 || answer->body.empty()) {
            throw std::runtime_error("the sample service did not answer");
        }
    });
}

}  // namespace

Figures measureGate() {
    const sample_service::Server service;
    const Gate gate(parseUrl(service.url()).value_or(Url{}));
    if (!gate.port()) throw std::runtime_error("the gate cannot listen");
    // Each keeps its connection where it may: the gate closes a plain one after each request,
    // as the next may be for another server.
    httplib::Client straight(service.url());
    httplib::Client gated(service.url());
    gated.set_proxy("127.0.0.1", *gate.port());
    for (httplib::Client* client : {&straight, &gated}) client->set_keep_alive(true);

    constexpr int kWarmUps = 20;
    constexpr int kRounds = 400;
    // The times of these loads are dropped, so that the cost of first connections does not count.
    for (int round = 0; round < kWarmUps; ++round) {
        loadWith(straight);
        loadWith(gated);
    }
    // In pairs, each of the two first in half of them.
    Times straightTimes;
    Times gatedTimes;
    Times extra;
    for (int round = 0; round < kRounds; ++round) {
        Duration straightTime{};
        Duration gatedTime{};
        if (round % 2 == 0) {
            straightTime = loadWith(straight);
            gatedTime = loadWith(gated);
        } else {
            gatedTime = loadWith(gated);
            straightTime = loadWith(straight);
        }
        straightTimes.push_back(straightTime);
        gatedTimes.push_back(gatedTime);
        // Taken pair by pair, as the difference of two medians can mislead: pairs of 1 and 2, 5
        // and 6, and 2 and 9 ms have medians of 2 and 6, yet the median of their differences is 1.
        extra.push_back(gatedTime - straightTime);
    }
    const Baseline<Duration> straightMedian{median(straightTimes), "straight to the service"};
    return {compare("a game page's stories through the gate: median", median(gatedTimes),
                    straightMedian, "a few ms"),
            compare("  99th percentile", percentile(gatedTimes, 99),
                    {percentile(straightTimes, 99), "the same, straight"}),
            {.what = "  what the gate adds to a load, in pairs: median",
             .measured = decimal(median(extra).count()) + " ms",
             .baseline = "",
             .ratio = "",
             .goal = "a few ms"},
            {.what = "  99th percentile",
             .measured = decimal(percentile(extra, 99).count()) + " ms",
             .baseline = "",
             .ratio = "",
             .goal = ""}};
}

}  // namespace drawpulse::bench
