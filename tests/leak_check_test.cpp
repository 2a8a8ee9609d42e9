// The leak check leaves out what the libraries keep, and nothing that our code leaks through them.

#include <cstdint>

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include "platform/qt/qt_graphics.h"

namespace drawpulse {
namespace {

/// Whether the leak check finds anything now. The process goes on either way.
bool findsALeak() {
    return __lsan_do_recoverable_leak_check() != 0;
}

TEST(LeakCheck, FindsAPatternThatOurCodeLeaksThroughFontconfig) {
    // What fontconfig and Qt keep once the system's faces are taken is no leak of ours.
    const auto graphics = makeQtGraphics(DRAWPULSE_RESOURCES, 1);
    addEveryFont(*graphics);
    ASSERT_FALSE(findsALeak());

    // Held where the check cannot see it, as a lost pointer would be, and freed again after.
    constexpr std::uintptr_t kHidden = 0x5a5a5a5a5a5a5a5a;
    const std::uintptr_t held = reinterpret_cast<std::uintptr_t>(FcNameParse(
                                    reinterpret_cast<const FcChar8*>("Bebas Neue:bold"))) ^
                                kHidden;
    EXPECT_TRUE(findsALeak());
    FcPatternDestroy(reinterpret_cast<FcPattern*>(held ^ kHidden));
    EXPECT_FALSE(findsALeak());
}

}  // namespace
}  // namespace drawpulse
