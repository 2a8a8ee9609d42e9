#include "tests/support/test_environment.h"

#include <cstdlib>

#include "platform/qt/start_environment.h"
#include "tests/support/loopback_only.h"
#include "tests/support/service_port.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {

void setUpTestEnvironment() {
    // Made first, where the process found its temporary folder, and gone at any exit.
    static const TemporaryFolder engineFolder;
    // What the web engine and the libraries keep in a home, such as a certificate store, they keep
    // in one of the process's own, never in the user's, where two tests that start side by side
    // would write the same files at once. A test's child keeps the home that the test gave it.
    if (!isOnLoopbackOnly()) {
        static const TemporaryFolder home;
        setenv("HOME", home.path().c_str(), 1);
        for (const char* folder :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            unsetenv(folder);
        }
    }
    // For the tests' own https servers.
    setUpEnvironment({.engineFolder = engineFolder.path(),
                      .service = serviceAddress(),
                      .engineSwitches = "--allow-insecure-localhost"});
}

}  // namespace drawpulse
