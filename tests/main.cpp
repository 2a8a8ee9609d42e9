#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/qt/headless.h"
#include "platform/qt/start_environment.h"
#include "tests/support/service_port.h"
#include "tests/support/temporary_folder.h"

// The web engine deletes some of its objects with the wrong size, and keeps others to the end,
// its font configuration among them.
//
// The thread-local blocks of a library loaded later, such as the JPEG codec that Qt's image plugin
// loads, come from the sanitizer's own malloc. This sanitizer takes any such block that starts 16
// bytes past a page for one that an old C library mapped behind a header, reads a size and a start
// from the bytes before it, and the leak check then crashes as it scans that range. Where a block
// lands depends on every allocation before it: in one test, with no locale set, it did. So the
// sanitizer does not follow the call that finds these blocks; the leak check goes on, and what only
// such a block holds is still not taken for a leak.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\nleak:libfontconfig";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Made first, where the process found its temporary folder, and gone at any exit.
    static const drawpulse::TemporaryFolder engineFolder;
    // For the tests' own https servers.
    drawpulse::setUpEnvironment({.engineFolder = engineFolder.path(),
                                 .service = drawpulse::serviceAddress(),
                                 .engineSwitches = "--allow-insecure-localhost"});
    const drawpulse::Headless headless;
    return RUN_ALL_TESTS();
}
