#pragma once

namespace drawpulse {

/// Looks for leaks now, while Qt is still up, and not again as the process ends. Qt lets some of
/// its own objects go unfreed as it shuts down (font engines, and the web engine's surfaces on
/// Qt 6.8), which would hide nothing of ours but fail every test that used them.
void checkForLeaksNow();

}  // namespace drawpulse
