#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/qt/headless.h"
#include "platform/qt/qt_network.h"
#include "tests/support/leak_check.h"
#include "tests/support/test_environment.h"

// The web engine deletes some of its objects with the wrong size.
//
// A library loaded late, such as the JPEG codec behind Qt's image plugin, gets its thread-local
// block from the sanitizer's malloc. The sanitizer's hook on the call that finds such blocks can
// take one for a block that an old C library put behind a header of its own, and the leak check
// then scans a range read from bytes that are no header, and crashes. Without the hook the leak
// check still runs, and what only such a block holds is still not taken for a leak.
//
// The full unwinder sees through the libraries that are built without frame pointers, so that a
// leak that our code makes through one of them is told apart from what the library keeps.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0:fast_unwind_on_malloc=0";
}

// What the libraries keep to the end on purpose.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" DRAWPULSE_LEAK_SUPPRESSIONS;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    drawpulse::setUpTestEnvironment();
    const drawpulse::Headless headless;
    // Under the sanitizer, threads that start while another thread loads the network's libraries
    // (on Qt 6.8, a whole HTTP client behind the proxy library) fail the sanitizer's own checks
    // now and then. So they are loaded once here, before the tests start any thread.
    if (!drawpulse::loadQtNetworkLibraries()) return EXIT_FAILURE;
    const int result = RUN_ALL_TESTS();
    drawpulse::checkForLeaksNow();
    return result;
}
