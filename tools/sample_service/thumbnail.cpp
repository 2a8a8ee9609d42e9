/*
 * Draws a picture in memory and wraps it as a PNG: scanlines() computes the raw rows, deflated()
 * packs them, and chunk() frames each part for thumbnail() to join in the order that PNG demands.
 */
#include "tools/sample_service/thumbnail.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <zlib.h>

namespace drawpulse::sample_service {
namespace {

constexpr int kSide = 120;

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

const Bytef* bytes(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(data.size()) + body + bigEndian(crc32(0, bytes(body), body.size()));
}

std::string deflated(const std::string& data) {
    // The worst case for the packed size; compress() then replaces it with the real one, and the
    // string is cut to that.
    uLongf size = compressBound(data.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytes(data), data.size()) !=
        Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    packed.resize(size);
    return packed;
}

/// How much of the pixel the play sign covers, from 0 to 1.
double signCoverage(int x, int y) {
    constexpr double kLeft = 0.36 * kSide;
    constexpr double kTip = 0.74 * kSide;
    constexpr double kSlope = 0.6;
    // Distance inside the nearest edge, cut to 0 to 1 to smooth the outline. The left edge is at
    // 43.2, so in the middle row x = 43 gives 0, x = 44 gives 0.8 and x = 45 gives 1.
    const double inside = std::min(x - kLeft, (kTip - x) * kSlope - std::abs(y - kSide / 2.0));
    return std::clamp(inside, 0.0, 1.0);
}

std::string scanlines(Rgb color) {
    constexpr char kNoFilter = 0;
    constexpr double kShadeAtFoot = 0.3;
    std::string lines;
    for (int y = 0; y < kSide; ++y) {
        // PNG wants a filter byte before each row, which makes a row 1 + 120 * 3 = 361 bytes.
        lines += kNoFilter;
        const double light = 1 - kShadeAtFoot * y / kSide;
        for (int x = 0; x < kSide; ++x) {
            const double white = signCoverage(x, y);
            for (const std::uint8_t channel : color) {
                lines += static_cast<char>(std::lround(std::lerp(channel * light, 255.0, white)));
            }
        }
    }
    return lines;
}

}  // namespace

std::string thumbnail(Rgb color) {
    // The braces keep the zero bytes; a string literal would end at the first one.
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(kSide) + bigEndian(kSide) + eightBitRgb) +
           chunk("IDAT", deflated(scanlines(color))) + chunk("IEND", "");
}

}  // namespace drawpulse::sample_service
