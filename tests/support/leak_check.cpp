#include "tests/support/leak_check.h"

#include <sanitizer/lsan_interface.h>

namespace drawpulse {

void checkForLeaksNow() {
    // Ends the process with the sanitizer's status where it finds any.
    __lsan_do_leak_check();
}

}  // namespace drawpulse
