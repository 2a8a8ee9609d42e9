/*
 * Preloaded into a Qt program, runs Qt's own flush and then signals the frame with one byte.
 */
#include "bench/helpers/frame_signal.h"

#include <QBackingStore>
#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

// Takes the place of Qt's own function, and calls that.
void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    // RTLD_NEXT looks only behind this library; a search from the start could find this very
    // function and recurse.
    static const auto qtFlush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    qtFlush(this, region, window, offset);
    if (write(drawpulse::bench::kFrameSignalDescriptor, "f", 1) != 1) std::abort();
}
