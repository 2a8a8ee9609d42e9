#pragma once

#include <QImage>
#include <QPainter>

#include "platform/graphics.h"

namespace drawpulse {

/// Paints on a QImage. What is upright is put on whole pixels: it stays crisp, leaves no seams,
/// and takes QPainter's fast paths.
class QtCanvas : public Canvas {
public:
    /// The image shows `size`, at `scale` pixels per content unit.
    QtCanvas(QImage& image, Size size, double scale);

    void place(const Transform& transform, double opacity) override;
    void pushClip(const Rect& area) override;
    void popClip() override;

    void drawShape(const Rect& area, double cornerRadius, Color fill, Stroke stroke) override;
    void drawGradient(const Rect& area, double cornerRadius, const Gradient& fill) override;
    void drawLine(Point from, Point to, Stroke stroke) override;
    void drawText(const TextLayout& text, Point topLeft, Color color) override;
    void drawPicture(const Picture& picture, const Rect& source, const Rect& target) override;
    void applyMask(const Picture& mask, const Rect& area) override;
    std::optional<Transform> placeOfRecording(Point corner) const override;

private:
    bool isUpright() const { return toPixels_.b == 0 && toPixels_.a > 0; }
    /// Whether some of `area` lies on the image. An area of absurd measures never does.
    bool shows(const Rect& area) const;
    /// The whole pixels that an upright `area` covers, at least one each way.
    QRect pixelsOf(const Rect& area) const;
    QPainterPath outlineOf(const Rect& area, double cornerRadius) const;
    QColor colorOf(Color color) const;

    void fillArea(const Rect& area, double cornerRadius, const QBrush& brush);
    void strokeArea(const Rect& area, double cornerRadius, double width, const QColor& color);

    /// Its transform is the identity between calls.
    QPainter painter_;
    QRect imageArea_;
    /// What the image shows, in pixels. It may end within the last of them.
    Rect shown_;
    double scale_;
    Transform toPixels_;
    /// Pixels per unit under the current transform.
    double zoom_;
    double opacity_ = 1;
};

}  // namespace drawpulse
