/*
 * Judges painted images pixel by pixel, by position and by colour.
 */
#include "tests/support/pixels.h"

#include <algorithm>

namespace drawpulse {

std::pair<QRect, int> survey(const QImage& image, const std::function<bool(QRgb)>& counts) {
    std::pair<QRect, int> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!counts(image.pixel(x, y))) continue;
            // Uniting with the null box gives the other box, so the first hit needs no special
            // case. Hits at (2,3) and (5,4) give a 4 by 2 box and the number 2.
            found = {found.first | QRect(x, y, 1, 1), found.second + 1};
        }
    }
    return found;
}

bool isColoured(QRgb pixel) {
    constexpr int kLeastSpread = 60;
    return qAlpha(pixel) > 127 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                                          std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >
                                      kLeastSpread;
}

}  // namespace drawpulse
