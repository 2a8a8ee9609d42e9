#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/color.h"

namespace drawpulse {

/// The value colours texts and bars; the name picks the ball image. The two need not match.
struct NamedColor {
    std::string name;
    Color value;

    bool operator==(const NamedColor&) const = default;
};

struct ColorScheme {
    NamedColor first;
    NamedColor second;

    bool operator==(const ColorScheme&) const = default;
};

/// The colours that a user can choose from. The one named "white" is black: a white ball needs a
/// dark number.
const std::array<NamedColor, 12>& namedColors();

/// A name that is not in the table gives "blue".
const NamedColor& namedColor(std::string_view name);

/// The scheme of two named colours. With "white" second, plain balls become the white ones and
/// everything else takes the first colour.
ColorScheme deriveColors(std::string_view firstName, std::string_view secondName);

}  // namespace drawpulse
