/*
 * Works out pixel sizes and their limits, and holds a picture that keeps its scaled copies for
 * reuse. `pixelsOf` turns an area in content units into the pixel rectangle that `scaled` takes.
 * `scaled` is const but changes the list of copies without a lock, so calls on one picture must
 * not overlap.
 */
#include "platform/qt/qt_picture.h"

#include <algorithm>
#include <cmath>

namespace drawpulse {

QSize pixelsToHold(Size size, double scale) {
    const auto pixels = [scale](double length) {
        constexpr double kRoundingError = 1e-6;
        // A length of 100 at scale 1.1 gives 110.00000000000001, which would round up to 111
        // without the subtraction.
        return static_cast<int>(std::ceil(saneLength(length * scale - kRoundingError)));
    };
    return {pixels(size.width), pixels(size.height)};
}

bool isKeepable(QSize pixels) {
    constexpr int kLongestSide = 32000;  // QPainter reaches no farther.
    constexpr int kMostPixels = 16 << 20;
    // The sides are checked first, which keeps their product within an int.
    return !pixels.isEmpty() && std::max(pixels.width(), pixels.height()) <= kLongestSide &&
           pixels.width() * pixels.height() <= kMostPixels;
}

QImage::Format formatFor(bool opaque) {
    return opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

void drawAsIs(QPainter& painter, QPoint at, const QImage& image) {
    // Asked to smooth, Qt blends even an image that it need not scale span by span, and hands
    // large ones out to threads; with nothing to smooth, the pixels are the same.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

QtPicture::QtPicture(QImage image, Size size, double density)
    : image_(std::move(image)), size_(size), density_(density) {}

QRect QtPicture::pixelsOf(const Rect& area) const {
    const Rect part = area.intersected({0, 0, size_.width, size_.height});
    const QPoint corner(qRound(part.x * density_), qRound(part.y * density_));
    // The corner is rounded and the size rounded up, so together they can pass the edge. At
    // density 1.5, units 9 to 10 of a 15 pixel wide image start at pixel 14 and take 2, of which
    // one is cut off.
    return QRect(corner, pixelsToHold(part.size(), density_)) & image_.rect();
}

QImage QtPicture::scaled(const QRect& part, QSize size) const {
    const bool whole = part == image_.rect();
    if (whole && size == part.size()) return image_;

    const auto known = std::ranges::find_if(scaled_, [&](const Scaled& entry) {
        return entry.part == part && entry.image.size() == size;
    });
    if (known != scaled_.end()) {
        std::rotate(known, known + 1, scaled_.end());
        return scaled_.back().image;
    }

    QImage image = (whole ? image_ : image_.copy(part))
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    constexpr std::size_t kMostSizes = 64;
    constexpr qsizetype kMostBytes = 4 << 20;
    qsizetype bytes = 0;
    for (const Scaled& entry : scaled_) bytes += entry.image.sizeInBytes();
    // The new image is not counted, so even one above the limit is kept until the next miss. The
    // loop ends at the latest with an empty list, when `bytes` is 0.
    while (scaled_.size() >= kMostSizes || bytes > kMostBytes) {
        bytes -= scaled_.front().image.sizeInBytes();
        scaled_.erase(scaled_.begin());
    }
    scaled_.push_back({part, image});
    return image;
}

}  // namespace drawpulse
