#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/graphics.h"
#include "platform/qt/glyph_painter.h"

namespace drawpulse {

/// Glyphs and their places at the one size at which all text is shaped. Scaling these, unhinted,
/// makes a text measure the same on every display.
struct ShapedText {
    QList<QGlyphRun> runs;
    Size size;
    QFont font;
};

class QtTextLayout : public TextLayout {
public:
    QtTextLayout(ShapedText shaped, double fontSize, Size size,
                 std::shared_ptr<GlyphPainter> glyphs);

    Size size() const override { return size_; }
    /// The face, at the size of shaping.
    const QFont& font() const { return shaped_.font; }
    /// Draws from the painter's origin with its pen, at `scale` pixels per content unit.
    void draw(QPainter& painter, double scale) const;

private:
    ShapedText shaped_;
    double fontSize_;
    Size size_;
    std::shared_ptr<GlyphPainter> glyphs_;
};

/// Lays texts out in the fonts of the resource folder, and remembers the latest.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path resources);

    std::shared_ptr<const TextLayout> layOut(std::string_view text, const TextStyle& style);

private:
    struct Key {
        const QFont* font;
        std::string text;
        /// At the size of shaping; 0 when lines are not wrapped.
        double width;
        TextAlign align;

        bool operator==(const Key&) const = default;
        friend std::size_t qHash(const Key& key, std::size_t seed) {
            return qHashMulti(seed, key.font, QByteArrayView(key.text), key.width);
        }
    };

    static ShapedText shape(const Key& key);
    const QFont& font(const std::string& name);

    std::filesystem::path resources_;
    std::map<std::string, QFont> fonts_;
    QCache<Key, ShapedText> shaped_;
    std::shared_ptr<GlyphPainter> glyphs_;
};

}  // namespace drawpulse
