/*
 * Opens Qt windows on a phone's red stage and checks, from pixels grabbed off the screen, that a
 * picture fills its window and that a window can go before it has shown one. Each test makes its
 * windows in its own body, so they are gone before the fixture's phone, whose stage, events and
 * views they were given. Headless::processEvents is what lets Qt work in between.
 */
#include "platform/qt/window.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "platform/qt/headless.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr QRgb kRedPixel = 0xffff0000;

class WindowTest : public testing::Test {
protected:
    WindowTest() { phone_.stage().setBackground(kRed); }

    Window makeWindow() {
        return {phone_.stage(), phone_.platform().events,
                dynamic_cast<QtNativeViews&>(phone_.platform().views), true};
    }

    /// What the window shows once the stage's background reaches its middle, or at last.
    static QImage shownBy(const Window& window) {
        QImage shown;
        for (int tries = 0; tries < 200; ++tries) {
            Headless::processEvents(10ms);
            shown = window.screen()->grabWindow(window.winId()).toImage();
            // A null image has no centre to read, hence the order. After 200 tries of 10 ms the
            // last grab is returned as it is, and the caller's checks fail.
            if (!shown.isNull() && shown.pixel(shown.rect().center()) == kRedPixel) break;
        }
        return shown;
    }

    Phone phone_;
};

TEST_F(WindowTest, PaintsItsFirstPictureAtTheSizeThatItHasByThen) {
    for (const bool isResizedFirst : {false, true}) {
        Window window = makeWindow();
        window.open();
        if (isResizedFirst) window.resize(450, 900);
        window.start();
        const QImage shown = shownBy(window);
        EXPECT_EQ(shown.size(), window.size() * window.devicePixelRatio()) << isResizedFirst;
        // The wait looked at the middle alone; this pixel shows that the picture reaches the far
        // corner.
        EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), kRedPixel) << isResizedFirst;
        if (isResizedFirst) {
            EXPECT_EQ(window.size(), QSize(450, 900));
        }
    }
}

TEST_F(WindowTest, CanCloseBeforeItsFirstPicture) {
    // Outlives the window, whose callback refers to it.
    bool hasShownAFrame = false;
    {
        Window window = makeWindow();
        window.afterFirstFrame([&hasShownAFrame] { hasShownAFrame = true; });
        window.open();
        ASSERT_TRUE(window.isVisible());
    }
    // What the window system still has to say of it, and the picture that it had begun, reach
    // nothing that has gone.
    Headless::processEvents(50ms);
    EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
    EXPECT_FALSE(hasShownAFrame);
}

}  // namespace
}  // namespace drawpulse
