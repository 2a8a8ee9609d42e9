#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/colors.h"

namespace drawpulse {

/// A word without its tags, and what they asked for.
struct StyledWord {
    std::string text;
    bool isBold = false;
    Color color;

    bool operator==(const StyledWord&) const = default;
};

/// Reads words such as "{b}Winning{/b}", "{color/second}Hot{/color}" and "{color/r:1/g:0.5}Due".
/// A tag acts on its own word only; what is no whole tag stays as typed.
std::vector<StyledWord> readMarkup(std::string_view content, Color itemColor,
                                   const ColorScheme& colors);

}  // namespace drawpulse
