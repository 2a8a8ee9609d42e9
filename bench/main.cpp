/*
 * Measures the chosen topics, or all of them when none is named, and prints their figures in one
 * table. Progress goes to standard error and the table to standard output, so the table can be
 * redirected alone. An unknown name prints the usage and returns 2; a standard exception from a
 * topic returns 1 without the table.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

#include "bench/gate_figures.h"
#include "bench/page_figures.h"
#include "bench/typing_figures.h"
#include "bench/window_figures.h"
#include "platform/qt/headless.h"

using namespace drawpulse;
using namespace drawpulse::bench;

namespace {

struct Topic {
    std::string_view name;
    Figures (*measure)();
    bool needsDisplay = false;
};

// The page changes come before the long lists, whose spare memory would hide any growth.
constexpr Topic kTopics[] = {
    {"launch", measureLaunch, true}, {"rest", measureRest, true}, {"pages", measurePageChanges},
    {"frames", measureFrames},       {"lists", measureLists},     {"typing", measureTyping},
    {"gate", measureGate},
};

bool isTopic(std::string_view name) {
    return std::ranges::count(kTopics, name, &Topic::name) > 0;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    if (!std::ranges::all_of(chosen, isTopic)) {
        std::cerr << "usage: drawpulse-bench";
        for (const Topic& topic : kTopics) std::cerr << " [" << topic.name << ']';
        std::cerr << '\n';
        return 2;
    }

    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    std::optional<Headless> headless;
    Figures figures;
    for (const Topic& topic : kTopics) {
        // Walks the table and not the arguments, so "gate launch gate" measures launch and then
        // gate, once each.
        if (!chosen.empty() && std::ranges::count(chosen, topic.name) == 0) continue;
        if (topic.needsDisplay && !hasDisplay) {
            std::cerr << "Skipping " << topic.name << ": it needs a display, such as xvfb-run's.\n";
            continue;
        }
        std::cerr << "Measuring " << topic.name << "...\n";
        // Made once, for the first topic that needs no display. Those that need one stand before
        // it in the table, so they run while no Headless exists yet.
        if (!topic.needsDisplay && !headless) headless.emplace();
        std::ranges::move(topic.measure(), std::back_inserter(figures));
    }

    printTable(std::cout, figures);
    // The closing lines are left out where no load average is to be had.
    if (double load = 0; getloadavg(&load, 1) == 1) {
        std::cout << "\nEach goal is the most that a figure should be. The load was "
                  << decimal(load) << " on " << std::thread::hardware_concurrency() << " cores.\n";
    }
} catch (const std::exception& error) {
    std::cerr << "drawpulse-bench: " << error.what() << '\n';
    return 1;
}
