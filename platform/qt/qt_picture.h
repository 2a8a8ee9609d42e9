#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/graphics.h"

namespace drawpulse {

/// The fewest whole pixels that hold `size` at `scale` pixels per content unit.
QSize pixelsToHold(Size size, double scale);
/// Whether an image of this size is neither empty nor absurdly large.
bool isKeepable(QSize pixels);
/// The format that Qt paints fastest, on and from.
QImage::Format formatFor(bool opaque);
/// Draws `image` pixel for pixel with its top left corner at `at`, where the painter's transform
/// moves it by whole pixels at most.
void drawAsIs(QPainter& painter, QPoint at, const QImage& image);

/// A picture in a QImage. It remembers the sizes that it was last scaled to.
class QtPicture : public Picture {
public:
    /// `density` is the image's pixels per content unit.
    QtPicture(QImage image, Size size, double density);

    Size size() const override { return size_; }
    const QImage& image() const { return image_; }

    /// The pixels that show `area`, as far as it lies within the picture.
    QRect pixelsOf(const Rect& area) const;
    /// `part` of the image, cut out before it is scaled so that nothing beside it bleeds in.
    QImage scaled(const QRect& part, QSize size) const;

private:
    struct Scaled {
        QRect part;
        QImage image;
    };

    QImage image_;
    Size size_;
    double density_;
    /// The most recently used comes last.
    mutable std::vector<Scaled> scaled_;
};

}  // namespace drawpulse
