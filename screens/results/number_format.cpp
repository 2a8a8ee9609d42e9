/*
 * Writes dollar amounts, with the sign put before the "$" and the size worked out on the absolute
 * value.
 */
#include "screens/results/number_format.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace drawpulse {
namespace {

struct Unit {
    double value;
    const char* name;
};

// Largest first, since amountText() takes the first unit that fits.
constexpr Unit kUnits[] = {{1e12, " Trillion"}, {1e9, " Billion"}, {1e6, " Million"}};

std::string amountText(double amount) {
    for (const Unit& unit : kUnits) {
        if (amount >= unit.value) return numberText(amount / unit.value) + unit.name;
    }
    std::string text = numberText(amount);
    // One comma is enough, as millions get a name: "250000" becomes "250,000" and "1234.5" becomes
    // "1,234.5".
    if (amount >= 1000) text.insert(std::min(text.find('.'), text.size()) - 3, ",");
    return text;
}

}  // namespace

std::string numberFormat(std::optional<double> num) {
    if (!num) return "0";
    return (*num < 0 ? "-$" : "$") + amountText(std::abs(*num));
}

}  // namespace drawpulse
