#include "tests/support/test_environment.h"

#include "platform/qt/start_environment.h"
#include "tests/support/service_port.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {

void setUpTestEnvironment() {
    // Made first, where the process found its temporary folder, and gone at any exit.
    static const TemporaryFolder engineFolder;
    // For the tests' own https servers.
    setUpEnvironment({.engineFolder = engineFolder.path(),
                      .service = serviceAddress(),
                      .engineSwitches = "--allow-insecure-localhost"});
}

}  // namespace drawpulse
