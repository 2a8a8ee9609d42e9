#include "platform/qt/application.h"

#include <QApplication>

#include <malloc.h>

namespace drawpulse {

std::unique_ptr<QApplication> makeApplication() {
    // The web engine, loaded late, crashes without shared contexts. With OpenGL kept out of use
    // they cost nothing at the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");

    // A row that scrolls in reuses the pixels' memory of one that has scrolled out. Fetching it
    // from the system afresh takes longer than drawing the row.
    constexpr int kSpareMemory = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kSpareMemory);
    mallopt(M_TRIM_THRESHOLD, kSpareMemory);

    // Qt keeps referring to these.
    static char name[] = "drawpulse";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    return std::make_unique<QApplication>(argumentCount, arguments);
}

}  // namespace drawpulse
