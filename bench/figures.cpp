/*
 * Turns measured values into rows of text and prints them as an aligned table. The public compare
 * functions reduce a time or a memory size to a plain number and hand it to the private one, which
 * formats the value, its baseline and their ratio.
 */
#include "bench/figures.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace drawpulse::bench {
namespace {

Figure compare(std::string what, double value, const Baseline<double>& baseline, const char* unit,
               std::string goal) {
    // The ratio comes from the unrounded values: 3 ms against 2 ms gives 3.00 ms, 2.00 ms and
    // 1.50. A baseline of zero gives inf or nan as text.
    return {std::move(what), decimal(value) + unit,
            decimal(baseline.value) + unit + ", " + baseline.name, decimal(value / baseline.value),
            std::move(goal)};
}

}  // namespace

Figure compare(std::string what, Duration time, const Baseline<Duration>& baseline,
               std::string goal) {
    return compare(std::move(what), time.count(), {baseline.value.count(), baseline.name}, " ms",
                   std::move(goal));
}

Figure compare(std::string what, Memory memory, const Baseline<Memory>& baseline,
               std::string goal) {
    return compare(std::move(what), memory.mebibytes, {baseline.value.mebibytes, baseline.name},
                   " MiB", std::move(goal));
}

std::string decimal(double number) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << number;
    return text.str();
}

void printTable(std::ostream& out, Figures figures) {
    // Added as a row, so that the headings count towards the column widths.
    figures.insert(figures.begin(), {"what", "measured", "baseline", "ratio", "goal"});
    const auto width = [&figures](std::string Figure::*column) {
        std::size_t widest = 0;
        for (const Figure& figure : figures) widest = std::max(widest, (figure.*column).size());
        return std::setw(static_cast<int>(widest));
    };
    for (const Figure& figure : figures) {
        // setw holds for the next output only, so each cell sets its own; left and right stay on
        // until changed.
        out << std::left << width(&Figure::what) << figure.what << "   ";
        out << std::right << width(&Figure::measured) << figure.measured << "   ";
        out << std::left << width(&Figure::baseline) << figure.baseline << "   ";
        out << std::right << width(&Figure::ratio) << figure.ratio << "   " << figure.goal << '\n';
    }
}

}  // namespace drawpulse::bench
