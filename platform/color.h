#pragma once

namespace drawpulse {

/// Components from 0 to 1. Painting clamps what lies outside.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    bool operator==(const Color&) const = default;
};

constexpr Color grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}

constexpr Color kWhite = grey(1);
constexpr Color kBlack = grey(0);
constexpr Color kTransparent = grey(0, 0);

/// The colour of something that can be pressed, at rest and under the finger.
struct PressColors {
    Color normal;
    Color over;

    Color when(bool pressed) const { return pressed ? over : normal; }
};

}  // namespace drawpulse
