/*
 * Draws SVG text into a transparent image in memory and saves that. The constructor sets the
 * platform variables before it starts the application that reads them, then loads the font;
 * `write` needs both.
 */
#include "platform/qt/svg_rasterizer.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace drawpulse {
namespace {

constexpr int kJpegQuality = 92;
constexpr int kDefaultQuality = -1;

}  // namespace

/// Qt draws text only while an application exists, and that borrows its arguments for life.
struct SvgRasterizer::Application {
    // The order matters: what `application` borrows is built before it and destroyed after it.
    int argumentCount = 1;
    std::string name = "svg_rasterizer";
    char* arguments = name.data();
    QGuiApplication application{argumentCount, &arguments};
};

SvgRasterizer::SvgRasterizer(const std::filesystem::path& fontFile) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");  // A desktop's theme would look for its display.
    application_ = std::make_unique<Application>();
    if (QFontDatabase::addApplicationFont(QString::fromStdString(fontFile)) < 0) {
        throw std::runtime_error("cannot load the font " + fontFile.string());
    }
}

// Defined here, where `Application` is complete, as `unique_ptr` needs in order to delete it.
SvgRasterizer::~SvgRasterizer() = default;

void SvgRasterizer::write(const std::string& svg, int scale,
                          const std::filesystem::path& file) const {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid()) throw std::runtime_error("no valid drawing for " + file.string());

    // A drawing of 100 by 50 at scale 2 gets 200 by 100 pixels, which `render` fills.
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    // The match is exact, so ".jpeg" or ".JPG" gets Qt's default quality.
    const int quality = file.extension() == ".jpg" ? kJpegQuality : kDefaultQuality;
    if (!image.save(QString::fromStdString(file), nullptr, quality)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace drawpulse
