#pragma once

namespace drawpulse {

/// How many times the process has waited for a file to reach the disk.
int diskWaits();

}  // namespace drawpulse
