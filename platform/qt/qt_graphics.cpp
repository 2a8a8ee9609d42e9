#include "platform/qt/qt_graphics.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <unordered_map>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/resource_folder.h"
#include "platform/qt/typesetter.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

/// An image file made for displays of `leastScale` and more.
struct Variant {
    const char* suffix;
    double density;
    double leastScale;
};

constexpr Variant kVariants[] = {{"@3x", 3, 2.5}, {"@2x", 2, 1.5}, {"", 1, 0}};

/// Of the formats that the app draws, the one that the file's first bytes show, whatever its name.
/// Qt would take SVG too, which can take for ever to draw, and to tell a format it asks each of
/// its image plugins, loading every one and the libraries behind them (on Qt 6.8, a PDF engine).
QByteArray formatOf(QIODevice& file) {
    const QByteArray start = file.peek(8);
    if (start.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (start.startsWith("\xff\xd8\xff")) return "jpeg";
    if (start.startsWith("GIF87a") || start.startsWith("GIF89a")) return "gif";
    return {};
}

std::shared_ptr<const Picture> decode(const fs::path& path, double density) {
    std::error_code error;
    QFile file(path);
    if (!fs::is_regular_file(path, error) || !file.open(QFile::ReadOnly)) return nullptr;

    const QByteArray format = formatOf(file);
    if (format.isEmpty()) return nullptr;
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (!isKeepable(reader.size())) return nullptr;
    QImage image = reader.read();
    if (image.isNull()) return nullptr;

    image.convertTo(formatFor(!image.hasAlphaChannel()));
    image.setDevicePixelRatio(1);  // Qt reads one from the name, and would draw the image smaller.
    const Size size{image.width() / density, image.height() / density};
    return std::make_shared<QtPicture>(std::move(image), size, density);
}

class QtGraphics : public Graphics {
public:
    QtGraphics(fs::path resources, double scale)
        : resources_(std::move(resources)), scale_(scale), typesetter_(resources_) {}

    std::shared_ptr<const TextLayout> layOut(std::string_view text,
                                             const TextStyle& style) override {
        return typesetter_.layOut(text, style);
    }

    std::shared_ptr<const Picture> resource(const std::string& name) override {
        if (const auto known = images_.find(name); known != images_.end()) return known->second;
        for (const Variant& variant : kVariants) {
            if (scale_ < variant.leastScale) continue;
            const std::size_t stemEnd = name.size() - fs::path(name).extension().native().size();
            const auto file =
                findResource(resources_, std::string(name).insert(stemEnd, variant.suffix));
            if (file) return images_[name] = decode(*file, variant.density);
        }
        return nullptr;
    }

    std::shared_ptr<const Picture> load(const fs::path& file) override { return decode(file, 1); }

    std::size_t textureMemoryUsed() const override {
        std::size_t bytes = 0;
        for (const auto& [name, picture] : images_) {
            if (picture) bytes += static_cast<const QtPicture&>(*picture).image().sizeInBytes();
        }
        return bytes;
    }

    std::shared_ptr<const Picture> record(Size size, bool opaque,
                                          const std::function<void(Canvas&)>& paint) override {
        const QSize pixels = pixelsToHold(size, scale_);
        if (!isKeepable(pixels)) return nullptr;
        QImage image(pixels, formatFor(opaque));
        if (image.isNull()) return nullptr;
        if (opaque) {
            // What covers it all covers every pixel whole but those of the last row and column,
            // which it may cover only in part.
            const QRgb white = qRgb(255, 255, 255);
            auto* lastRow = reinterpret_cast<QRgb*>(image.scanLine(image.height() - 1));
            std::fill(lastRow, lastRow + image.width(), white);
            for (int y = 0; y < image.height(); ++y) {
                reinterpret_cast<QRgb*>(image.scanLine(y))[image.width() - 1] = white;
            }
        } else {
            image.fill(Qt::transparent);
        }
        {
            QtCanvas canvas(image, size, scale_);
            paint(canvas);
        }
        return std::make_shared<QtPicture>(std::move(image), size, scale_);
    }

    void addEveryFont() { typesetter_.addEveryFont(); }
    void takeSystemFaces() { typesetter_.takeSystemFaces(); }

    std::string encodePng(const Picture& picture) override {
        QBuffer buffer;
        static_cast<const QtPicture&>(picture).image().save(&buffer, "png");
        return buffer.data().toStdString();
    }

private:
    fs::path resources_;
    double scale_;
    Typesetter typesetter_;
    std::unordered_map<std::string, std::shared_ptr<const Picture>> images_;
};

}  // namespace

std::unique_ptr<Graphics> makeQtGraphics(fs::path resources, double scale) {
    return std::make_unique<QtGraphics>(std::move(resources), scale);
}

void addEveryFont(Graphics& graphics) {
    static_cast<QtGraphics&>(graphics).addEveryFont();
}

void takeSystemFaces(Graphics& graphics) {
    static_cast<QtGraphics&>(graphics).takeSystemFaces();
}

}  // namespace drawpulse
