#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/qt/headless.h"

// The web engine deletes some of its objects with the wrong size, and keeps others to the end,
// its font configuration among them.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\nleak:libfontconfig";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // For the tests' own https servers. The web engine reads this once, when it starts.
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--allow-insecure-localhost", 1);
    const drawpulse::Headless headless;
    return RUN_ALL_TESTS();
}
