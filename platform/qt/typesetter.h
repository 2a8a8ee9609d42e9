#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics.h"
#include "platform/qt/glyph_painter.h"

namespace drawpulse {

/// Glyphs and their places at the one size at which all text is shaped. Scaling these, unhinted,
/// makes a text measure the same on every display.
struct ShapedText {
    QList<QGlyphRun> runs;
    Size size;
};

/// A font at the size of shaping, and how its lines are spaced there.
struct Face {
    QFont font;
    double lineHeight;
    /// From the top of a line.
    double baseline;
};

/// What a text is shaped from.
struct ShapingKey {
    const Face* face;
    std::string text;
    /// At the size of shaping; 0 when lines are not wrapped.
    double width;
    TextAlign align;

    bool operator==(const ShapingKey&) const = default;
    friend std::size_t qHash(const ShapingKey& key, std::size_t seed) {
        return qHashMulti(seed, key.face, QByteArrayView(key.text), key.width);
    }
};

/// The faces that stand in for what the app's fonts lack, in the order that they are taken: each
/// holds those before it.
enum class StandIns { None, FallbackFaces, SystemFaces };

/// Shapes texts, and remembers the latest. Its faces live as long as it does.
class Shaper {
public:
    Shaper();

    /// Null when there is none of that name yet.
    const Face* face(const std::string& name) const;
    const Face& addFace(const std::string& name, const QFont& font);

    ShapedText shape(const ShapingKey& key);
    /// Has the process's font set-up hold at least `standIns`, and each font look for the faces
    /// that stand in for its missing glyphs afresh.
    void take(StandIns standIns);
    /// The height of a text whose lines are not wrapped, at the size of shaping. Only line
    /// breaks begin a line, so no glyph need be looked at.
    static double unwrappedHeight(const ShapingKey& key);

private:
    /// `text` is the key's, as it is laid out.
    static ShapedText shapeAfresh(const ShapingKey& key, const QString& text,
                                  const QList<QTextLayout::FormatRange>& formats);

    std::map<std::string, Face> faces_;
    QCache<ShapingKey, ShapedText> shaped_;
    /// Those among which its fonts have looked: each from the first text that the faces before it
    /// cannot draw whole, and the system's also from the first that holds an emoji.
    StandIns standIns_ = StandIns::None;
};

class QtTextLayout : public TextLayout {
public:
    QtTextLayout(std::shared_ptr<Shaper> shaper, ShapingKey key, double fontSize, double width,
                 std::shared_ptr<GlyphPainter> glyphs);

    /// The width of a text that is not wrapped is known only once it has been shaped.
    Size size() const override;
    double height() const override { return height_; }
    /// The face, at the size of shaping.
    const QFont& font() const { return key_.face->font; }
    /// Draws from the painter's origin with its pen, at `scale` pixels per content unit.
    void draw(QPainter& painter, double scale) const;

private:
    const ShapedText& shaped() const;

    std::shared_ptr<Shaper> shaper_;
    ShapingKey key_;
    double fontSize_;
    /// 0 when lines are not wrapped.
    double width_;
    double height_;
    std::shared_ptr<GlyphPainter> glyphs_;
    mutable std::optional<ShapedText> shaped_;
};

/// The formats that draw the emoji of `text` in the system's colour face, as a laid-out text draws
/// them; none where the system has no such face. Asked once the process has the system's faces.
QList<QTextLayout::FormatRange> emojiFormats(const QString& text);

/// Lays texts out in the fonts of the resource folder, each added to the process's list of fonts
/// when it is first used. What they lack is drawn from the folder's fallback faces, and from the
/// system's faces, each once a text needs one of them.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path resources);

    std::shared_ptr<const TextLayout> layOut(std::string_view text, const TextStyle& style);
    /// Adds those that are not yet added, and takes the system's faces.
    void addEveryFont();
    /// Draws what the fonts lack from the system's faces too from now on, as it otherwise does
    /// from the first text that needs them.
    void takeSystemFaces() { shaper_->take(StandIns::SystemFaces); }

private:
    const Face& face(const std::string& name);

    std::filesystem::path resources_;
    std::shared_ptr<Shaper> shaper_ = std::make_shared<Shaper>();
    std::shared_ptr<GlyphPainter> glyphs_;
};

}  // namespace drawpulse
