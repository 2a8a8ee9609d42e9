#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/clock.h"

// What the benchmark has found, and how it is printed.

namespace drawpulse::bench {

struct Figure {
    std::string what;
    std::string measured;
    std::string baseline;
    std::string ratio;
    /// For the reader only: nothing is held to it.
    std::string goal;
};

using Figures = std::vector<Figure>;

/// A value that a figure is set against, and what it is the value of.
template <class Value>
struct Baseline {
    Value value;
    std::string name;
};

struct Memory {
    double mebibytes;
};

Figure compare(std::string what, Duration time, const Baseline<Duration>& baseline,
               std::string goal = "");
Figure compare(std::string what, Memory memory, const Baseline<Memory>& baseline,
               std::string goal = "");

std::string decimal(double number);
void printTable(std::ostream& out, Figures figures);

}  // namespace drawpulse::bench
