/*
 * Keeps the fixed table of colours and turns stored or configured names into entries of it.
 */
#include "shell/colors.h"

#include <algorithm>

namespace drawpulse {

const std::array<NamedColor, 12>& namedColors() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid. The order is also the order of the swatches.
    static const std::array<NamedColor, 12> kColors{{
        {"orange", {0.96, 0.62, 0.34}},
        {"green", {0, 0.62, 0.34}},
        {"blue", {0, 0.38, 0.62}},
        {"medBlue", {0.255, 0.62, 0.82}},
        {"darkBlue", {0, 0, 0.4}},
        {"lightBlue", {0, 0.722, 0.894}},
        {"lightGreen", {0.36, 0.71, 0.19}},
        {"red", {0.86, 0.2, 0.1}},
        {"yellow", {0.906, 0.683, 0}},
        {"purple", {0.404, 0.25, 0.569}},
        {"white", {0, 0, 0}},
        {"pink", {0.88, 0.46, 0.78}},
    }};
    return kColors;
}

const NamedColor& namedColor(std::string_view name) {
    const auto* found = std::ranges::find(namedColors(), name, &NamedColor::name);
    // The fallback calls itself, so "blue" must stay in the table or the call would never end.
    return found != namedColors().end() ? *found : namedColor("blue");
}

ColorScheme deriveColors(std::string_view firstName, std::string_view secondName) {
    const NamedColor& first = namedColor(firstName);
    // "green" with "white" gives a first colour named "white" with green's value, and green itself
    // as the second.
    if (secondName == "white") return {.first = {"white", first.value}, .second = first};
    return {first, namedColor(secondName)};
}

}  // namespace drawpulse
