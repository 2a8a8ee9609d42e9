#include "tests/support/disk_waits.h"

#include <atomic>

#include <sys/syscall.h>
#include <unistd.h>

namespace drawpulse {
namespace {

std::atomic<int> waits{0};

}  // namespace

int diskWaits() {
    return waits;
}

}  // namespace drawpulse

// The test program's own stands in for the C library's, for every caller in the process.
extern "C" int fsync(int descriptor) {
    ++drawpulse::waits;
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}
