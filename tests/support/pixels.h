#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <utility>

// What the tests look for in pixels.

namespace drawpulse {

/// The box around the pixels of `image` for which `counts` holds, and their number.
std::pair<QRect, int> survey(const QImage& image, const std::function<bool(QRgb)>& counts);

/// Whether a pixel is mostly opaque and of a clear colour, as an emoji's are and no grey is.
bool isColoured(QRgb pixel);

}  // namespace drawpulse
