#include "platform/qt/typesetter.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/qt/emoji_spans.h"
#include "platform/qt/font_index.h"
#include "platform/qt/match_face.h"
#include "platform/qt/resource_folder.h"

namespace drawpulse {
namespace {
using namespace Qt::StringLiterals;

/// So large that Qt's rounding to whole pixels is lost in it.
constexpr int kShapingSize = 500;
/// At the size of shaping. Qt's fixed-point numbers end not far beyond.
constexpr double kWidestLine = 4e6;

constexpr std::size_t kMostTextBytes = 4096;
constexpr double kLargestFontSize = 1000;
constexpr qsizetype kShapedBytesKept = 3 << 20;

/// Roughly what a shaped text takes.
qsizetype bytesToKeep(std::string_view text) {
    return 400 + 24 * std::ssize(text);
}

std::string_view shortened(std::string_view text) {
    if (text.size() <= kMostTextBytes) return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t end = kMostTextBytes;
    while (end > kMostTextBytes - 3 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

/// With line breaks as QTextLayout wants them, and blanks for the other control characters.
QString printable(const std::string& text) {
    QString result = QString::fromStdString(text).replace(u"\r\n"_s, u"\n"_s);
    for (QChar& character : result) {
        if (character == u'\n') character = QChar::LineSeparator;
        if (character.category() == QChar::Other_Control) character = u' ';
    }
    return result;
}

Face forShaping(QFont font) {
    font.setPixelSize(kShapingSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Coloured fringes would not survive being recorded and moved.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QFontMetricsF metrics(font);
    // Capitals stand in the middle of their line, so that words in different faces stand level.
    return {.font = font,
            .lineHeight = metrics.height(),
            .baseline = (metrics.height() + metrics.capHeight()) / 2};
}

/// The files of the app's fonts that the process has used, whether Qt was given them or their
/// index held them. Like the font set-up, the list is the process's.
QStringList& addedFontFiles() {
    static QStringList files;
    return files;
}

/// A font's family and style as the process's font set-up, and so Qt, knows them, if it holds
/// the font's file.
std::optional<QFont> fontInSetUp(const QString& path) {
    const FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    const QByteArray file = QFile::encodeName(path);
    for (int index = fonts ? fonts->nfont - 1 : -1; index >= 0; --index) {
        FcChar8* found = nullptr;
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        FcPattern* font = fonts->fonts[index];
        if (FcPatternGetString(font, FC_FILE, 0, &found) != FcResultMatch ||
            file != reinterpret_cast<const char*>(found) ||
            FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) {
            continue;
        }
        QFont made(QString::fromUtf8(reinterpret_cast<const char*>(family)));
        // The faces of one family are told apart by their style's name.
        if (FcPatternGetString(font, FC_STYLE, 0, &style) == FcResultMatch) {
            made.setStyleName(QString::fromUtf8(reinterpret_cast<const char*>(style)));
        }
        return made;
    }
    return std::nullopt;
}

/// A font that the index held, or that an earlier typesetter of the process added, is in the
/// set-up already.
std::optional<QFont> loadFont(const std::filesystem::path& file) {
    const QString path = QFile(file).fileName();
    std::optional<QFont> font = fontInSetUp(path);
    if (!font && QFontDatabase::addApplicationFont(path) >= 0) font = fontInSetUp(path);
    if (font && !addedFontFiles().contains(path)) addedFontFiles().append(path);
    return font;
}

/// The files of the faces that stand in for whatever glyphs the app's own fonts lack, in every
/// set-up that the process takes.
std::vector<std::string>& fallbackFaceFiles() {
    static std::vector<std::string> files;
    return files;
}

/// One by one, so that the set-up writes no cache of them.
void addFallbackFaces(FcConfig* config) {
    for (const std::string& file : fallbackFaceFiles()) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
}

/// The stand-ins that the process's font set-up holds; they only ever grow.
StandIns& processStandIns() {
    static StandIns taken = StandIns::None;
    return taken;
}

/// Has Qt read its font database afresh from `config`, with the fallback faces in it. Qt does so
/// only once fonts that it was given are removed, and it removes the fallback faces and the faces
/// of the index with them; those in use are all added again.
void reloadFaces(FcConfig* config) {
    // Where every face came from the index, Qt was given none, and one is given to be removed.
    if (!QFontDatabase::removeAllApplicationFonts() && !addedFontFiles().isEmpty()) {
        QFontDatabase::addApplicationFont(addedFontFiles().front());
        QFontDatabase::removeAllApplicationFonts();
    }
    addFallbackFaces(config);
    for (const QString& file : std::as_const(addedFontFiles())) {
        QFontDatabase::addApplicationFont(file);
    }
}

/// Gives Qt a font set-up of the app's fonts alone, taken from their index where the resource
/// folder has one that counts; otherwise Qt adds each as it is first used. Reading the fallback
/// faces takes as long as all the rest that the start does with fonts, and reading the system's
/// set-up, with its index of every font of the system, far longer: the process takes each only for
/// the first text that the faces it has cannot draw. The set-up is the process's, so it is made
/// once, before Qt first asks for it.
void useOwnFacesAlone(const std::filesystem::path& resources) {
    static const bool made = [&resources] {
        std::error_code error;
        for (const auto& file :
             std::filesystem::directory_iterator(resources / "fallback-fonts", error)) {
            fallbackFaceFiles().push_back(file.path().string());
        }
        FcConfig* config = FcConfigCreate();
        if (!config) return false;
        // The process's set-up holds a reference of its own, until another set-up replaces it.
        const bool isCurrent = FcConfigSetCurrent(config) == FcTrue;
        FcConfigDestroy(config);
        if (!isCurrent) return false;
        takeFontIndex(config, resources / "fonts", resources / "font-index");
        return true;
    }();
    static_cast<void>(made);
}

/// Has the process's set-up hold `wanted`: the fallback faces, or the system's own set-up, in which
/// the fallback faces and every face of the system stand in for what the app's fonts lack, as on a
/// phone.
void useStandIns(StandIns wanted) {
    if (processStandIns() >= wanted) return;
    processStandIns() = wanted;
    FcConfig* config = FcConfigGetCurrent();
    if (wanted == StandIns::SystemFaces) {
        config = FcInitLoadConfigAndFonts();
        if (!config) return;
        const bool isCurrent = FcConfigSetCurrent(config) == FcTrue;
        FcConfigDestroy(config);
        if (!isCurrent) return;
    }
    reloadFaces(config);
}

/// The system's face of colour emoji.
struct ColourFace {
    QString family;
    /// Kept to the end of the process.
    FcCharSet* characters;
};

/// None where the system has none. Asked of the system's set-up, once it is taken.
const std::optional<ColourFace>& colourFace() {
    static const std::optional<ColourFace> face = []() -> std::optional<ColourFace> {
        const OwnedPattern match = matchFace(nullptr, "emoji:color=true");
        if (!match) return std::nullopt;
        FcBool isColoured = FcFalse;
        FcChar8* family = nullptr;
        FcCharSet* characters = nullptr;
        std::optional<ColourFace> found;
        if (FcPatternGetBool(match.get(), FC_COLOR, 0, &isColoured) == FcResultMatch &&
            isColoured && FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) == FcResultMatch) {
            found = ColourFace{.family = QString::fromUtf8(reinterpret_cast<const char*>(family)),
                               .characters = FcCharSetCopy(characters)};
        }
        return found;
    }();
    return face;
}

/// Draws the spans in the colour face alone, since Qt would draw a variation selector, which it
/// lacks, from another face, and so break up a sequence that is one picture. A span that holds any
/// other character that it lacks is left to the text's own faces and their stand-ins.
QList<QTextLayout::FormatRange> inColourFace(const QString& text,
                                             const QList<std::pair<qsizetype, qsizetype>>& spans) {
    const std::optional<ColourFace>& face = colourFace();
    if (!face) return {};
    QTextCharFormat format;
    format.setFontFamilies(QStringList{face->family});
    format.setFontStyleStrategy(
        QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& [start, length] : spans) {
        const QList<uint> characters = text.mid(start, length).toUcs4();
        const bool isHeld = std::ranges::all_of(characters, [&](char32_t character) {
            return character == kEmojiStyle || FcCharSetHasChar(face->characters, character);
        });
        if (!isHeld) continue;
        ranges.append({.start = static_cast<int>(start),
                       .length = static_cast<int>(length),
                       .format = format});
    }
    return ranges;
}

/// Where no face has a character, Qt gives glyph 0 of the text's own face, or a box from a font of
/// its own, which has no tables.
bool lacksGlyphs(const QList<QGlyphRun>& runs) {
    return std::ranges::any_of(runs, [](const QGlyphRun& run) {
        return run.glyphIndexes().contains(0) || run.rawFont().fontTable("head").isEmpty();
    });
}

/// How much of the room that a line leaves lies before it.
double shareBefore(TextAlign align) {
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Center ? 0.5 : 1;
}

}  // namespace

QList<QTextLayout::FormatRange> emojiFormats(const QString& text) {
    return inColourFace(text, emojiSpans(text));
}

QtTextLayout::QtTextLayout(std::shared_ptr<Shaper> shaper, ShapingKey key, double fontSize,
                           double width, std::shared_ptr<GlyphPainter> glyphs)
    : shaper_(std::move(shaper)),
      key_(std::move(key)),
      fontSize_(fontSize),
      width_(width),
      glyphs_(std::move(glyphs)) {
    const double zoom = fontSize_ / kShapingSize;
    // Only wrapping needs the glyphs to know how many lines there are.
    height_ = (key_.width > 0 ? shaped().size.height : Shaper::unwrappedHeight(key_)) * zoom;
}

Size QtTextLayout::size() const {
    return {width_ > 0 ? width_ : shaped().size.width * fontSize_ / kShapingSize, height_};
}

void QtTextLayout::draw(QPainter& painter, double scale) const {
    for (const QGlyphRun& run : shaped().runs) {
        glyphs_->draw(painter, run, fontSize_ * scale / kShapingSize);
    }
}

const ShapedText& QtTextLayout::shaped() const {
    if (!shaped_) shaped_ = shaper_->shape(key_);
    return *shaped_;
}

Shaper::Shaper() : shaped_(kShapedBytesKept) {}

const Face* Shaper::face(const std::string& name) const {
    const auto known = faces_.find(name);
    return known != faces_.end() ? &known->second : nullptr;
}

const Face& Shaper::addFace(const std::string& name, const QFont& font) {
    return faces_.emplace(name, forShaping(font)).first->second;
}

ShapedText Shaper::shape(const ShapingKey& key) {
    if (const ShapedText* known = shaped_.object(key)) return *known;
    const QString text = printable(key.text);
    const auto emoji = emojiSpans(text);
    // The colour face is one of the system's.
    if (!emoji.isEmpty()) take(StandIns::SystemFaces);
    const auto formats =
        emoji.isEmpty() ? QList<QTextLayout::FormatRange>() : inColourFace(text, emoji);
    ShapedText shaped = shapeAfresh(key, text, formats);
    for (const StandIns more : {StandIns::FallbackFaces, StandIns::SystemFaces}) {
        if (standIns_ >= more || !lacksGlyphs(shaped.runs)) continue;
        take(more);
        shaped = shapeAfresh(key, text, formats);
    }
    shaped_.insert(key, new ShapedText(shaped), bytesToKeep(key.text));
    return shaped;
}

void Shaper::take(StandIns standIns) {
    if (standIns_ >= standIns) return;
    standIns_ = standIns;
    useStandIns(standIns);
    // A font keeps the stand-ins that Qt found for it until it is changed, and setting a value
    // that it already has is no change.
    for (auto& [name, face] : faces_) {
        face.font.setPixelSize(kShapingSize + 1);
        face.font.setPixelSize(kShapingSize);
    }
}

double Shaper::unwrappedHeight(const ShapingKey& key) {
    const auto isBreak = [](QChar character) { return character == QChar::LineSeparator; };
    const QString text = printable(key.text);
    return static_cast<double>(1 + std::ranges::count_if(text, isBreak)) * key.face->lineHeight;
}

ShapedText Shaper::shapeAfresh(const ShapingKey& key, const QString& text,
                               const QList<QTextLayout::FormatRange>& formats) {
    const bool wrapped = key.width > 0;
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    if (!wrapped) option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QTextLayout layout(text, key.face->font);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.setCacheEnabled(true);
    double width = key.width;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapped ? key.width : kWidestLine);
        if (!wrapped) width = std::max(width, line.horizontalAdvance());
    }
    layout.endLayout();

    // Lines are spaced by the font itself, whatever faces stand in for glyphs that it lacks.
    const Face& face = *key.face;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        line.setPosition({(width - line.horizontalAdvance()) * shareBefore(key.align),
                          index * face.lineHeight + face.baseline - line.ascent()});
    }
    return {layout.glyphRuns(), {width, std::max(layout.lineCount(), 1) * face.lineHeight}};
}

Typesetter::Typesetter(std::filesystem::path resources)
    : resources_(std::move(resources)), glyphs_(std::make_shared<GlyphPainter>()) {
    useOwnFacesAlone(resources_);
}

void Typesetter::addEveryFont() {
    shaper_->take(StandIns::SystemFaces);
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(resources_ / "fonts", error)) {
        if (file.is_regular_file(error)) face("fonts/" + file.path().filename().string());
    }
}

std::shared_ptr<const TextLayout> Typesetter::layOut(std::string_view text,
                                                     const TextStyle& style) {
    const double fontSize = std::min(saneLength(style.size), kLargestFontSize);
    const double zoom = fontSize / kShapingSize;
    const double width = saneLength(style.width.value_or(0));
    ShapingKey key{.face = &face(style.font),
                   .text = std::string(shortened(text)),
                   .width = zoom > 0 ? std::min(width / zoom, kWidestLine) : 0,
                   .align = style.align};
    return std::make_shared<QtTextLayout>(shaper_, std::move(key), fontSize, width, glyphs_);
}

const Face& Typesetter::face(const std::string& name) {
    if (const Face* known = shaper_->face(name)) return *known;
    const auto file = findResource(resources_, name);
    const std::optional<QFont> loaded = file ? loadFont(*file) : std::nullopt;
    if (!loaded && name != kSystemFont) return face(kSystemFont);
    return shaper_->addFace(name, loaded.value_or(QFont()));
}

}  // namespace drawpulse
