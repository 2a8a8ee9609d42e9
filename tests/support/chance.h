/*
 * Draws every choice through below(), from an engine whose numbers the C++ standard fixes. The
 * standard distributions are avoided, as their results differ between libraries.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace drawpulse {

/// Random choices. The same seed gives the same ones with any standard library.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}

    // The limit must not be 0.
    std::size_t below(std::size_t limit) { return engine_() % limit; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double between(double lowest, double highest) {
        // The fraction is at most 65535/65536, so it stops just short of `highest`.
        constexpr std::size_t kSteps = 1 << 16;
        return std::lerp(lowest, highest, static_cast<double>(below(kSteps)) / kSteps);
    }

    template <class Choices>
    auto among(const Choices& choices) {
        return std::data(choices)[below(std::size(choices))];
    }
    // A braced list cannot be deduced as Choices, so it needs this overload.
    template <class T>
    T among(std::initializer_list<T> choices) {
        return among<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace drawpulse
