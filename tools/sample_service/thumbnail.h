#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace drawpulse::sample_service {

/// Red, green and blue.
using Rgb = std::array<std::uint8_t, 3>;

/// A small square PNG: a white play sign on this colour.
std::string thumbnail(Rgb color);

}  // namespace drawpulse::sample_service
