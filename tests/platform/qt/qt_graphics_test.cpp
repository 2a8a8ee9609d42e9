/*
 * Records pictures through Qt-backed Graphics objects and judges them by their pixels. The usual
 * path is that graphicsAt makes an object, record runs a drawing callback on a Canvas, pixelsOf
 * opens the result as a QImage, and countOf or inkOf reduces it to numbers to compare. Canvas
 * sizes are logical and pixels are those times the scale, so expected counts grow with its square.
 * Tests that depend on the order in which faces get loaded run their bodies in a child process and
 * report through its exit code.
 */
#include "platform/qt/qt_graphics.h"

#include <QBuffer>
#include <QFontInfo>
#include <fstream>
#include <limits>
#include <random>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "platform/qt/qt_picture.h"
#include "platform/qt/typesetter.h"
#include "tests/support/face_files.h"
#include "tests/support/leak_check.h"
#include "tests/support/pixels.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr QRgb kRedPixel = 0xffff0000;
constexpr QRgb kBluePixel = 0xff0000ff;

// Makes a new object at each call, so a test that checks what one object remembers must keep the
// pointer.
std::unique_ptr<Graphics> graphicsAt(double scale) {
    return makeQtGraphics(DRAWPULSE_RESOURCES, scale);
}

QImage pixelsOf(const std::shared_ptr<const Picture>& picture) {
    // The cast is to a reference, so a picture of another kind throws std::bad_cast and fails the
    // test. The pointer itself must not be null.
    return dynamic_cast<const QtPicture&>(*picture).image();
}

bool isPainted(QRgb pixel) {
    return qAlpha(pixel) > 0;
}

int countOf(const QImage& image, QRgb color) {
    // Matches the whole 32-bit value, alpha included, so a pixel that smoothing has blended even
    // slightly does not count. An exact count therefore also proves crisp edges.
    return survey(image, [color](QRgb pixel) { return pixel == color; }).second;
}

// Draws the text in black on a picture just as large as its layout and returns the bounding box
// and the number of pixels with an alpha above 127, so faint edges are left out. Both are in
// pixels, not logical units, and two results compare as one pair.
std::pair<QRect, int> inkOf(Graphics& graphics, std::string_view text, const TextStyle& style) {
    const auto layout = graphics.layOut(text, style);
    const auto picture = graphics.record(
        layout->size(), false, [&](Canvas& canvas) { canvas.drawText(*layout, {}, kBlack); });
    return survey(pixelsOf(picture), [](QRgb pixel) { return qAlpha(pixel) > 127; });
}

TEST(QtGraphics, DrawsTheImageVariantThatSuitsTheScale) {
    const Size size = graphicsAt(1)->resource("images/redBall.png")->size();
    // The density is the scale rounded, with halves going up: 1.4 takes the single image, 1.5 and
    // 2.4 the double one, 2.5 the triple one.
    for (const auto& [scale, density] : {std::pair{1.4, 1}, {1.5, 2}, {2.4, 2}, {2.5, 3}, {3, 3}}) {
        SCOPED_TRACE(scale);
        const auto graphics = graphicsAt(scale);
        const auto ball = graphics->resource("images/redBall.png");
        EXPECT_EQ(ball->size(), size);
        EXPECT_EQ(pixelsOf(ball).width(), size.width * density);
        // The same pointer, not just an equal picture: a second request must be served from what
        // is already loaded.
        EXPECT_EQ(graphics->resource("images/redBall.png"), ball);

        const auto drawn = graphics->record({20, 20}, false, [&](Canvas& canvas) {
            // The source area is in logical units, so the whole ball is drawn whatever its
            // density, for example 28 pixels wide at scale 1.4.
            canvas.drawPicture(*ball, {0, 0, size.width, size.height}, {0, 0, 20, 20});
        });
        const QRect ink = survey(pixelsOf(drawn), isPainted).first;
        EXPECT_NEAR(ink.width(), 20 * scale, 3);
    }
}

TEST(QtGraphics, DrawsAnImageAsItIsAndStillSmoothsWhatComesAfter) {
    QImage image(40, 120, formatFor(false));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Neighbouring pixels differ in alpha, by 7 across and 3 down, so resampling or a
            // shift by part of a pixel would change the frame.
            const int alpha = (x * 7 + y * 3) % 256;
            image.setPixel(x, y, qPremultiply(qRgba(200, 40 + x, y, alpha)));
        }
    }
    const auto drawn = [&](bool smooth) {
        QImage frame(60, 140, formatFor(true));
        frame.fill(0xff336699);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.translate(3, 4);
        drawAsIs(painter, {5, 6}, image);
        // The hint must come back as the caller set it, whichever way that was, since the painter
        // goes on to draw other things.
        EXPECT_EQ(painter.testRenderHint(QPainter::SmoothPixmapTransform), smooth);
        painter.end();
        return frame;
    };
    const QImage frame = drawn(true);
    EXPECT_EQ(frame, drawn(false));
    // Both moves count, and an opaque pixel shows as it is: (36, 1) has an alpha of 255.
    EXPECT_EQ(frame.pixel(8 + 36, 10 + 1), qRgb(200, 76, 1));
    // The image's corner is at (3 + 5, 4 + 6) = (8, 10), so this pixel just left of it must still
    // be background.
    EXPECT_EQ(frame.pixel(7, 10), 0xff336699);
}

TEST(QtGraphics, FindsNoImageWhereThereIsNoneOrOutsideTheFolder) {
    const auto graphics = graphicsAt(2);
    // These fail for different reasons: no name, a folder, a missing file, a file of another kind,
    // and two ways to a real image that do not stay below the resource folder, one through its
    // parent and one by an absolute path.
    for (const std::string name :
         {"", "images", "images/none.png", "states.rss", "../resources/images/redBall.png",
          DRAWPULSE_RESOURCES "/images/redBall.png"}) {
        EXPECT_FALSE(graphics->resource(name)) << name;
    }
}

TEST(QtGraphics, LoadsAFileByItsContentUnlessItIsAbsurd) {
    const auto graphics = graphicsAt(1);
    const TemporaryFolder folder;
    // Writes to one file that keeps its .jpg name whatever is put in it, so a PNG that loads shows
    // that the content decides. The stream is a temporary and closes at the end of its statement,
    // before the file is read.
    const auto load = [&, file = folder.path() / "thumbnail.jpg"](const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
        return graphics->load(file);
    };
    const auto picture = graphics->record({3, 2}, true, [](Canvas& canvas) {
        canvas.drawShape({0, 0, 3, 2}, 0, kRed, {});
    });
    const std::string png = graphics->encodePng(*picture);
    EXPECT_EQ(countOf(pixelsOf(load(png)), kRedPixel), 6);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(pixelsOf(picture).save(&buffer, "JPEG", 100));
    // JPEG may change colours, so here the size alone is compared.
    EXPECT_EQ(pixelsOf(load(jpeg.toStdString())).size(), QSize(3, 2));
    // Half a file still begins like a PNG, so recognising the format is not enough; incomplete
    // decoding has to count as failure.
    EXPECT_FALSE(load(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(load("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));
    // 36 million pixels take 4.5 MB at one bit each but 144 MB at four bytes each, so a picture
    // that is modest as a file can still be too large to unpack.
    EXPECT_FALSE(load(graphics->encodePng(QtPicture({6000, 6000, QImage::Format_Mono}, {}, 1))));
    EXPECT_FALSE(graphics->load(folder.path()));
}

TEST(QtGraphics, KeepsNoEmptyOrAbsurdRecording) {
    // {1e5, 1} is long but small in area, while {2e4, 2e4} comes to 400 million pixels. NaN fails
    // ordinary comparisons, so a check such as "width <= 0" would let it pass.
    for (const Size size : {Size{0, 9}, {9, -9}, {1e5, 1}, {2e4, 2e4}, {std::nan(""), 9}}) {
        // The refusal has to come before any drawing, so running the callback is itself a failure.
        EXPECT_FALSE(graphicsAt(1)->record(size, true, [](Canvas&) { ADD_FAILURE(); }));
    }
}

TEST(QtGraphics, LeavesNoSeamsBetweenFillsOrRecordings) {
    const auto graphics = graphicsAt(1.5);
    // At scale 1.5 the strip is 10.35 by 5.175 pixels, so its edges fall between pixels: the
    // second row starts at 5.175. Smoothing those edges would leave partly covered lines between
    // the rows.
    constexpr Rect kStrip{0, 0, 6.9, 3.45};
    const auto fill = [&](Canvas& canvas) { canvas.drawShape(kStrip, 0, kRed, {}); };
    const auto strip = graphics->record(kStrip.size(), true, fill);
    for (const bool recorded : {false, true}) {
        const QImage image = pixelsOf(graphics->record({6.9, 69}, false, [&](Canvas& canvas) {
            for (int row = 0; row < 20; ++row) {
                canvas.place({.dy = row * kStrip.height}, 1);
                // A strip drawn directly and one drawn from a recording have to cover the pixels
                // alike.
                recorded ? canvas.drawPicture(*strip, kStrip, kStrip) : fill(canvas);
            }
        }));
        // The whole picture has to be red, including the right and lower borders, where the
        // logical size ends within a pixel: 69 times 1.5 is 103.5.
        EXPECT_EQ(countOf(image, kRedPixel), image.width() * image.height()) << recorded;
    }
}

TEST(QtGraphics, KeepsLinesCrispAndWithinNestedClips) {
    const QImage image = pixelsOf(graphicsAt(1)->record({20, 20}, false, [](Canvas& canvas) {
        // Clips combine: x from 2 to 12 and x from 8 to 18 leave 8 to 12, so four pixels of the
        // red line show.
        canvas.pushClip({2, 0, 10, 20});
        canvas.pushClip({8, 0, 10, 20});
        canvas.drawLine({0, 5}, {20, 5}, {kRed, 1});
        // This clip shares nothing with the others, so the black shape must vanish; an empty
        // intersection must not be taken for no clip.
        canvas.pushClip({50, 50, 5, 5});
        canvas.drawShape({0, 0, 20, 20}, 0, kBlack, {});
        canvas.popClip();
        canvas.popClip();
        canvas.popClip();
        // After three pops nothing is clipped. The edges of this line lie at 14.3 and 16.3, but it
        // has to settle on two whole columns of 20 pixels.
        canvas.drawLine({15.3, 20}, {15.3, 0}, {kBlue, 2});
    }));
    EXPECT_EQ(countOf(image, kRedPixel), 4);
    EXPECT_EQ(countOf(image, kBluePixel), 40);
    // 4 red and 40 blue: a further painted pixel would be a smoothed edge or part of the black
    // shape.
    EXPECT_EQ(survey(image, isPainted).second, 44);
}

TEST(QtGraphics, LetsNoNeighbourBleedIntoASheetFrame) {
    const auto graphics = graphicsAt(2);
    const auto sheet = graphics->record({8, 4}, true, [](Canvas& canvas) {
        canvas.drawShape({0, 0, 4, 4}, 0, kRed, {});
        canvas.drawShape({4, 0, 4, 4}, 0, kBlue, {});
    });
    const auto frames = graphics->record({30, 15}, false, [&](Canvas& canvas) {
        // Each 4 by 4 frame is enlarged to 30 by 30 pixels. Smoothing at the edge the frames share
        // would mix in the other colour unless samples stay within the source area.
        canvas.drawPicture(*sheet, {4, 0, 4, 4}, {0, 0, 15, 15});
        canvas.drawPicture(*sheet, {0, 0, 4, 4}, {15, 0, 15, 15});
    });
    // 900 is 30 times 30, so the two counts together fill the picture of 60 by 30 pixels and leave
    // no room for a mixed colour.
    EXPECT_EQ(countOf(pixelsOf(frames), kRedPixel), 900);
    EXPECT_EQ(countOf(pixelsOf(frames), kBluePixel), 900);
}

TEST(QtGraphics, KeepsWhatAMaskHasLightAndOpaque) {
    const auto graphics = graphicsAt(1);
    const auto mask = graphics->record({4, 1}, false, [](Canvas& canvas) {
        for (double x = 0; const Color color : {kWhite, kBlack, grey(0.5), grey(1, 0.5)}) {
            canvas.drawShape({x++, 0, 1, 1}, 0, color, {});
        }
    });
    const QImage image = pixelsOf(graphics->record({5, 1}, false, [&](Canvas& canvas) {
        canvas.drawShape({0, 0, 5, 1}, 0, kRed, {});
        canvas.applyMask(*mask, {0, 0, 4, 1});
    }));
    // What remains is lightness times opacity: 1 and 0, then 0.5 twice, which is about 128 of 255.
    // The fifth pixel lies outside the mask's area and stays opaque.
    for (int x = 0; const int alpha : {255, 0, 128, 128, 255}) {
        EXPECT_NEAR(qAlpha(image.pixel(x++, 0)), alpha, 1);
    }
}

TEST(QtGraphics, SetsTextAlikeAtEveryScale) {
    // The three scales take the three ways of drawing a glyph.
    const TextStyle style{.size = 55};
    const auto plain = graphicsAt(1);
    const auto [box, amount] = inkOf(*plain, "4g✓", style);
    for (const double scale : {3, 8}) {
        const auto dense = graphicsAt(scale);
        // Exactly equal, not nearly: if a layout depended on the scale, lines could break
        // differently on another screen.
        EXPECT_EQ(dense->layOut("4g✓", style)->size(), plain->layOut("4g✓", style)->size());
        const auto [denseBox, denseAmount] = inkOf(*dense, "4g✓", style);
        EXPECT_NEAR(denseBox.y() / scale, box.y(), 1.5);
        EXPECT_NEAR(denseBox.right() / scale, box.right(), 1.5);
        // The count grows with the square of the scale, ninefold at scale 3, so it is divided
        // twice.
        EXPECT_NEAR(denseAmount / scale / scale, amount, amount * 0.1);
    }
}

TEST(QtGraphics, TellsFacesApartAndFallsBack) {
    const auto graphics = graphicsAt(1);
    const auto ink = [&](const std::string& font, const char* text = "Pick 3") {
        return inkOf(*graphics, text, {.font = font, .size = 40});
    };
    for (const auto& [regular, bold] :
         {std::pair{kSystemFont, kSystemBoldFont},
          {"fonts/BebasNeueRegular.ttf", "fonts/BebasNeueBold.ttf"}}) {
        // Were both names drawn in one face, the counts would be equal; a fifth more ink shows a
        // bold face of its own.
        EXPECT_GT(ink(bold).second, ink(regular).second * 1.2) << bold;
        // Were both signs missing, they would show the same substitute glyph and so the same ink.
        EXPECT_NE(ink(regular, "✓"), ink(regular, "✗")) << regular;
    }
    // An unknown name, a file that is no font and a path that leaves the folder have to end in the
    // system font.
    for (const char* other : {"Helvetica", "states.rss", "../resources/fonts/SystemBold.ttf"}) {
        EXPECT_EQ(ink(other), ink(kSystemFont)) << other;
    }
}

TEST(QtGraphics, DrawsEveryScriptOfAPhoneInTheFontsOfStories) {
    // No face has this character, so it shows what a missing glyph looks like.
    constexpr const char* kNowhere = "\U0010FFFD";
    // Cyrillic, Greek and signs have fallback faces of the app's own; the others, the system's.
    const char* texts[] = {"Жд",     "Ωλ",    "✓",       "😀🍀",    "彩票",   "ひらがなカタカナ",
                           "한국어", "हिन्दी", "العربية", "עברית", "ภาษาไทย"};
    // At the larger scale glyphs are stamped from their outlines, which a colour emoji lacks.
    for (const double scale : {2, 3}) {
        const auto graphics = graphicsAt(scale);
        const auto ink = [&](const char* font, const std::string& text) {
            return inkOf(*graphics, text, {.font = font, .size = 30});
        };
        for (const char* font : {"fonts/BebasNeueRegular.ttf", "fonts/BebasNeueBold.ttf",
                                 "fonts/PragatiNarrow-Regular.ttf", kSystemFont, kSystemBoldFont}) {
            // The yardstick for failure: the same beginning followed by a missing glyph. A letter
            // with equal ink is taken as missing.
            const auto boxed = ink(font, std::string("No ") + kNowhere);
            const auto bare = ink(font, "No ");
            for (const char* text : texts) {
                // A mark alone would be drawn on a dotted circle.
                for (const char32_t character : QString::fromUtf8(text).toUcs4()) {
                    if (QChar::isMark(character)) continue;
                    // Working in UTF-32 keeps an emoji, which takes two UTF-16 units, in one
                    // piece.
                    const std::string letter = QString::fromUcs4(&character, 1).toStdString();
                    SCOPED_TRACE(std::string(font) + " " + letter + " at " + std::to_string(scale));
                    const auto drawn = ink(font, "No " + letter);
                    EXPECT_NE(drawn, boxed);
                    // Differing from the box is not enough, as an invisible glyph differs too; the
                    // letter has to add ink to the bare beginning.
                    EXPECT_GT(drawn.second, bare.second);
                }
            }
        }
    }
}

/// Ends a process of a test's own, with nothing of its own left behind.
[[noreturn]] void leave(bool passed) {
    // The argument has been evaluated by now, so the objects local to the test's body are already
    // destroyed and do not show up as leaks.
    checkForLeaksNow();
    std::exit(passed ? 0 : 1);
}

// The font set-up is the process's, so the tests of its steps have processes of their own.
TEST(QtGraphics, ReadsTheSystemsFontsOnlyForATextThatTheFallbackFacesCannotDraw) {
    // The threadsafe style starts the test program afresh for the child, so no font that an
    // earlier test loaded is present there; a plain fork would inherit them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto systemFaces = [] {
        // Faces that an application adds are in another set, so this counts the system's alone. A
        // null set counts as none.
        const FcFontSet* faces = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
        return faces ? faces->nfont : 0;
    };
    const auto takesEachInTurn = [&] {
        const auto graphics = graphicsAt(1);
        const TextStyle style{.font = kSystemFont, .size = 30};
        inkOf(*graphics, "No", style);
        inkOf(*graphics, "Жд Ωλ ✓", style);
        // Must be read between the two texts: the fallback faces have to serve the one above while
        // the system's set is still empty, and the one below then has to fill it.
        const bool withFallbackFacesAlone = systemFaces() == 0;
        inkOf(*graphics, "彩票", style);
        return withFallbackFacesAlone && systemFaces() > 0;
    };
    // The verdict leaves the child as its exit code; an EXPECT that failed inside it would not
    // count in the parent.
    EXPECT_EXIT(leave(takesEachInTurn()), testing::ExitedWithCode(0), "");
}

/// The family of the face that a font names, where Qt draws that face and none stands in for it.
QString drawnFamily(Graphics& graphics, const char* font) {
    const auto layout = graphics.layOut("No", {.font = font, .size = 30});
    const QFont& face = dynamic_cast<const QtTextLayout&>(*layout).font();
    // QFont repeats what was asked for, while QFontInfo tells what Qt matched. A difference in
    // family or style name means that another face stands in, which the empty result reports.
    const QFontInfo drawn(face);
    const bool isOwn = drawn.family() == face.family() && drawn.styleName() == face.styleName();
    return isOwn ? face.family() : QString();
}

/// Whether the two fonts are drawn in faces of their own.
bool drawsBothFaces(Graphics& graphics) {
    const QString headline = drawnFamily(graphics, "fonts/BebasNeueBold.ttf");
    const QString system = drawnFamily(graphics, kSystemFont);
    // Two fonts that ended in one and the same face would share a family, so the names must differ
    // as well as exist.
    return !headline.isEmpty() && !system.isEmpty() && headline != system;
}

TEST(QtGraphics, TakesItsFontsFromTheirIndexOrReadsEachAsItIsFirstUsed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto given = [] { return std::ssize(faceFiles(FcConfigGetCurrent())); };
    const auto takesEveryFaceAtOnce = [&] {
        const auto graphics = graphicsAt(1);
        const auto files = std::filesystem::directory_iterator(DRAWPULSE_RESOURCES "/fonts");
        // Counted before a text is laid out, so use alone cannot have loaded the faces. Each entry
        // of the folder counts, so a file there that is not given to fontconfig makes the test
        // fail.
        const bool allAtOnce = given() == std::distance(begin(files), end(files));
        return allAtOnce && drawsBothFaces(*graphics);
    };
    EXPECT_EXIT(leave(takesEveryFaceAtOnce()), testing::ExitedWithCode(0), "");

    const auto readsEachWhereThereIsNoIndex = [&] {
        const TemporaryFolder resources;
        std::filesystem::create_directory(resources.path() / "fonts");
        for (const char* font : {"fonts/BebasNeueBold.ttf", kSystemFont}) {
            std::filesystem::copy_file(std::filesystem::path(DRAWPULSE_RESOURCES) / font,
                                       resources.path() / font);
        }
        const auto graphics = makeQtGraphics(resources.path(), 1);
        const bool noneAtFirst = given() == 0;
        // The order matters: && evaluates from the left, so the count of two is taken after both
        // fonts have been used.
        return noneAtFirst && drawsBothFaces(*graphics) && given() == 2;
    };
    // The child for this statement skips the EXPECT_EXIT before it, so it too starts with no face
    // loaded.
    EXPECT_EXIT(leave(readsEachWhereThereIsNoIndex()), testing::ExitedWithCode(0), "");
}

// A system without a font of its own.
TEST(QtGraphics, KeepsItsFallbackFacesOnceItTakesTheSystemsFaces) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto drawsTheSameAfter = [] {
        const TemporaryFolder folder;
        const std::string setUp = (folder.path() / "fonts.conf").string();
        // The configuration names no font folder, so the system offers no face, and the cache
        // stays within the temporary folder.
        std::ofstream(setUp) << "<fontconfig><cachedir>" << folder.path().string()
                             << "</cachedir></fontconfig>";
        // Fontconfig reads the variable when it is initialised, so it has to be set before the
        // first graphics is made. The change stays in the child process.
        setenv("FONTCONFIG_FILE", setUp.c_str(), 1);
        const TextStyle style{.font = "fonts/BebasNeueBold.ttf", .size = 30};
        const auto before = inkOf(*graphicsAt(1), "No ✓", style);
        // No face has this character, so the system's faces are taken for it.
        inkOf(*graphicsAt(1), "No \U0010FFFD", style);
        // A new one has shaped nothing yet.
        return inkOf(*graphicsAt(1), "No ✓", style) == before;
    };
    EXPECT_EXIT(leave(drawsTheSameAfter()), testing::ExitedWithCode(0), "");
}

TEST(QtGraphics, DrawsEmojiInColourAndTextSymbolsInTheTextsColour) {
    // The fallback faces hold a plain 😀 and ☺, and the fonts of stories hold digits and ©.
    const std::pair<const char*, bool> inColour[] = {{"😀", true},
                                                     {"🍀", true},
                                                     {"☺\uFE0F", true},
                                                     {"❤\uFE0F", true},
                                                     {"1\uFE0F\u20E3", true},
                                                     {"😀\uFE0E", false},
                                                     {"☺", false},
                                                     {"❤", false},
                                                     {"✓", false},
                                                     {"©", false},
                                                     {"7", false}};
    // Each is one picture, as wide as any other emoji.
    const char* sequences[] = {"1\uFE0F\u20E3", "👨\u200D👩\u200D👧", "👍🏽",
                               "🏳\uFE0F\u200D🌈", "🇺🇸"};
    // At the larger scale the plain glyphs are stamped from their outlines.
    for (const double scale : {1, 3}) {
        const auto graphics = graphicsAt(scale);
        for (const char* font : {"fonts/BebasNeueBold.ttf", kSystemFont}) {
            const TextStyle style{.font = font, .size = 30};
            const double emojiWidth = graphics->layOut("🍀", style)->size().width;
            for (const auto& [text, coloured] : inColour) {
                SCOPED_TRACE(std::string(font) + " " + text + " at " + std::to_string(scale));
                const auto layout = graphics->layOut(std::string("No ") + text, style);
                const auto picture = graphics->record(layout->size(), false, [&](Canvas& canvas) {
                    canvas.drawText(*layout, {}, kBlack);
                });
                // The text is drawn in black, so coloured pixels have to come from a face with
                // colours of its own.
                EXPECT_EQ(survey(pixelsOf(picture), isColoured).second > 0, coloured);
                // A blank glyph would also lack colour, so the text must paint more than its
                // beginning alone.
                EXPECT_GT(survey(pixelsOf(picture), isPainted).second,
                          inkOf(*graphics, "No ", style).second);
            }
            for (const char* sequence : sequences) {
                // A sequence drawn in parts would be wider, about three emoji for the joined
                // family; a quarter of a width rules that out.
                EXPECT_NEAR(graphics->layOut(sequence, style)->size().width, emojiWidth,
                            emojiWidth / 4)
                    << font << " " << sequence;
            }
        }
    }
}

TEST(QtGraphics, BreaksAndAlignsLines) {
    const auto graphics = graphicsAt(1);
    const auto size = [&](std::string_view text, std::optional<double> width = {}) {
        return graphics->layOut(text, {.width = width})->size();
    };
    const double line = size("").height;
    EXPECT_GT(line, 16);
    // "\r\n" counts as one break, and a ✓ from a fallback face must not make its line higher.
    EXPECT_DOUBLE_EQ(size("one\r\ntwo\n✓").height, 3 * line);
    // A wrapped layout reports the width it was given, not that of its longest line.
    EXPECT_EQ(size("Mega Millions", 70), (Size{70, 2 * line}));
    // Without a space to break at, the word is split inside, here into at least three lines.
    EXPECT_GT(size("Unbreakable", 30).height, 2 * line);

    const auto ink = [&](TextAlign align) {
        return inkOf(*graphics, "Hi", {.width = 100, .align = align}).first;
    };
    EXPECT_NEAR(ink(TextAlign::Left).left(), 0, 3);
    EXPECT_NEAR(ink(TextAlign::Center).center().x(), 50, 3);
    EXPECT_NEAR(ink(TextAlign::Right).right(), 100, 3);
}

TEST(QtGraphics, KnowsTheHeightOfALineWithoutShapingItAsShapingWould) {
    const auto graphics = graphicsAt(3);
    // A wrapped text is always shaped at once; so wide a one breaks only where the other does.
    const char* texts[] = {"",        "Pick 3",         "one\ntwo\n", "\n\n",     "a\r\n\r\nb",
                           "a\rb\vc", "a\u2028b\u2028", "a\u2029b",   "\u0085\f", "a\xe2\x80"};
    Shaper shaper;
    for (const char* font : {kSystemFont, "fonts/BebasNeueBold.ttf", "fonts/CARD.tff"}) {
        // The empty text is laid out just to get at the QFont that belongs to the name.
        const auto sample = graphics->layOut("", {.font = font});
        const Face& face = shaper.addFace(font, dynamic_cast<const QtTextLayout&>(*sample).font());
        // The texts cover break characters and empty lines in several places. The last one stops
        // after two of the three bytes of U+2028, so a search for that character has to cope with
        // a cut one.
        for (const char* text : texts) {
            const auto unwrapped = graphics->layOut(text, {.font = font, .size = 21});
            const auto wrapped = graphics->layOut(text, {.font = font, .size = 21, .width = 1e4});
            EXPECT_DOUBLE_EQ(unwrapped->height(), wrapped->size().height) << font << text;
            // The same unwrapped text, shaped.
            const ShapingKey key{.face = &face, .text = text, .width = 0, .align = TextAlign::Left};
            // This key sets no size, so the two heights are compared with each other and not with
            // those above.
            EXPECT_DOUBLE_EQ(Shaper::unwrappedHeight(key), shaper.shape(key).size.height)
                << font << text;
        }
    }
}

TEST(QtGraphics, ReplacesInvalidUtf8AndCutsAbsurdTexts) {
    const auto graphics = graphicsAt(1);
    // The byte 0xff cannot occur in UTF-8, so it has to look just like the replacement character.
    EXPECT_EQ(inkOf(*graphics, "a\xff!", {}), inkOf(*graphics, "a\uFFFD!", {}));
    // Equal sizes mean that letters beyond the first 10,000 add nothing, which bounds the work for
    // a very long text.
    EXPECT_EQ(graphics->layOut(std::string(1'000'000, 'W'), {})->size(),
              graphics->layOut(std::string(10'000, 'W'), {})->size());
}

TEST(QtGraphics, StillDrawsAfterTheOddestValues) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double odd[] = {0,    -1,  1e-300, 1e-7,  0.3,       900,        4e4,         -4e4,
                          -3e6, 6e6, 1e10,   1e300, kInfinity, -kInfinity, std::nan("")};
    const char* texts[] = {"", "Pick 3", "\n\t\x01\xc3", "\u202eעברית e\u0301\u0301 😀"};
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 dice(1);
    const auto any = [&](double usual) {
        // About one value in four is odd, so odd values meet usable ones within a call instead of
        // being refused together.
        return dice() % 4 ? usual : odd[dice() % std::size(odd)];
    };
    const auto area = [&] { return Rect{any(2), any(2), any(20), any(20)}; };
    const auto color = [&] { return Color{any(1), any(0), any(0), any(1)}; };

    const auto graphics = graphicsAt(2);
    const auto ball = graphics->resource("images/redBall.png");
    const auto picture = graphics->record({30, 30}, false, [&](Canvas& canvas) {
        for (int round = 0; round < 2000; ++round) {
            canvas.place({any(1), any(0), any(0), any(0)}, any(1));
            canvas.pushClip(area());
            canvas.drawShape(area(), any(round % 2), color(), {color(), any(1)});
            canvas.drawGradient(area(), any(round % 2), {color(), color()});
            canvas.drawLine({any(1), any(1)}, {any(9), any(1)}, {color(), any(1)});
            canvas.drawPicture(*ball, area(), area());
            canvas.applyMask(*ball, area());
            const auto text = graphics->layOut(texts[dice() % std::size(texts)],
                                               {.size = any(12), .width = any(40)});
            // The sum is finite only if both parts are, so one check covers infinity and NaN. A
            // failed ASSERT leaves the callback, not the test.
            ASSERT_TRUE(std::isfinite(text->size().width + text->size().height));
            canvas.drawText(*text, {any(0), any(0)}, color());
            canvas.popClip();
        }
        // The last fill is the proof: with the placement reset and the clips popped, it has to
        // turn 30 by 30 logical units, 60 by 60 pixels at scale 2, plainly blue. A leftover clip,
        // transformation or opacity would change the count.
        canvas.place({}, 1);
        canvas.drawShape({-1e6, -1e6, 2e6, 2e6}, 0, kBlue, {});
    });
    EXPECT_EQ(countOf(pixelsOf(picture), kBluePixel), 60 * 60);
}

}  // namespace
}  // namespace drawpulse
