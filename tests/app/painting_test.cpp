#include <gtest/gtest.h>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_picture.h"
#include "shell/scene_names.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

/// What a window's buffer still holds of an earlier frame.
constexpr QRgb kStale = 0xffff00ff;

/// Paints the whole stage as the window does, into a buffer that holds an earlier frame.
QImage frameOf(const Stage& stage) {
    const Screen& screen = stage.screen();
    QImage frame(pixelsToHold(screen.size, screen.scale), formatFor(true));
    frame.fill(kStale);
    {
        QtCanvas canvas(frame, screen.size, screen.scale);
        const_cast<Stage&>(stage).paint(canvas);
    }
    return frame;
}

/// Counts the pixels of a frame that kept the earlier one.
int leftUnpainted(const Stage& stage) {
    const QImage frame = frameOf(stage);
    int stale = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        stale += static_cast<int>(std::count(line, line + frame.width(), kStale));
    }
    return stale;
}

// What lies under opaque rows, bars and pages is painted only where it shows, so every edge
// between them is a place where a pixel could be missed.
TEST(Painting, EveryFramePaintsEveryPixelWhereverPagesRowsAndPanelsStand) {
    for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        AppDriver phone({.screen = {.size = {375, 667}, .scale = scale}});
        const auto expectAllPainted = [&](const char* when) {
            EXPECT_EQ(leftUnpainted(phone.stage()), 0) << when;
        };
        phone.startAt(scene::kGamePage);
        expectAllPainted("on the game page");
        for (const double distance : {-37.3, -101.7, -0.4}) {
            phone.wheel({180, 500}, distance);
            phone.advance(40ms);
            expectAllPainted("while the list scrolls");
        }
        phone.tapImage("images/menu.png");
        phone.advance(90ms);
        expectAllPainted("while the menu slides");
        phone.settle();
        expectAllPainted("with the menu open");
        phone.tapImage("images/menu.png");
        phone.settle();
        phone.tapImage("images/whiteBall.png");
        phone.network().finishAll();
        phone.advance(50ms);
        ASSERT_TRUE(phone.shows("Winners"));
        expectAllPainted("while the payouts fade in");
        phone.tapImage("images/close.png");
        phone.settle();
        phone.chooseFromMenu("Settings");
        phone.finishAll();
        expectAllPainted("on the settings page");
    }
}

// A row is drawn straight at first, and recorded only when it is drawn again.
TEST(Painting, RowsLookTheSameDrawnStraightAndRecorded) {
    for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        AppDriver phone({.screen = {.size = {375, 667}, .scale = scale}});
        phone.startAt(scene::kGamePage);
        // Off whole pixels, before the rows are first drawn.
        phone.wheel({180, 500}, -0.4);
        phone.settle();
        const QImage straight = frameOf(phone.stage());
        EXPECT_TRUE(frameOf(phone.stage()) == straight);
    }
}

// The home page shapes its texts before any needs one of the system's faces; the first that
// does must find them, as later ones do.
TEST(Painting, TheFirstTextThatNeedsTheSystemsFacesDrawsFromThem) {
    AppDriver phone;
    phone.startAtHome();
    ASSERT_TRUE(phone.shows("Maryland"));
    Graphics& graphics = phone.stage().graphics();
    const auto ink = [&](const std::string& text) {
        const auto layout =
            graphics.layOut(text, {.font = "fonts/BebasNeueRegular.ttf", .size = 30});
        const auto picture = graphics.record(
            layout->size(), false, [&](Canvas& canvas) { canvas.drawText(*layout, {}, kBlack); });
        const QImage image = static_cast<const QtPicture&>(*picture).image();
        std::vector<int> inkedColumns;
        for (int x = 0; x < image.width(); ++x) {
            int inked = 0;
            for (int y = 0; y < image.height(); ++y) inked += qAlpha(image.pixel(x, y)) > 127;
            inkedColumns.push_back(inked);
        }
        return inkedColumns;
    };
    const auto drawn = ink("Comet Ball 彩票");
    EXPECT_NE(drawn, ink("Comet Ball \U0010FFFD\U0010FFFD"));
    EXPECT_EQ(drawn, ink("Comet Ball 彩票"));
}

}  // namespace
}  // namespace drawpulse
