#pragma once

#include <optional>
#include <string>

namespace drawpulse {

/// An amount of dollars, such as "$250,000" or "$1.5 Million". No amount gives a bare "0".
std::string numberFormat(std::optional<double> num);

}  // namespace drawpulse
