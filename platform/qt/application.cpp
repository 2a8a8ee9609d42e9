#include "platform/qt/application.h"

#include <QGuiApplication>

#include <malloc.h>

namespace drawpulse {

std::unique_ptr<QGuiApplication> makeApplication(bool isHeadless) {
    // The web engine, loaded late, crashes without shared contexts. With OpenGL kept out of use
    // (`setUpEnvironment`) they cost nothing at the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // A row that scrolls in reuses the pixels' memory of one that has scrolled out. Fetching it
    // from the system afresh takes longer than drawing the row.
    constexpr int kSpareMemory = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kSpareMemory);
    mallopt(M_TRIM_THRESHOLD, kSpareMemory);

    // Qt keeps referring to these. The platform is named here rather than in the environment,
    // which is set once, as the process starts.
    static char name[] = "drawpulse";
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    // Qt takes out those that it reads, so they are put back for each.
    static char* arguments[4];
    arguments[0] = name;
    arguments[1] = isHeadless ? platform : nullptr;
    arguments[2] = offscreen;
    arguments[3] = nullptr;
    static int argumentCount = 0;
    argumentCount = isHeadless ? 3 : 1;
    return std::make_unique<QGuiApplication>(argumentCount, arguments);
}

}  // namespace drawpulse
