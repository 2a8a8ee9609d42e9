// The least that a Qt program can do to show a white window of the app's size.

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

namespace {

class EmptyWindow : public QWindow {
    void exposeEvent(QExposeEvent* /*event*/) override {
        if (!isExposed()) return;
        const QRect whole({}, size());
        store_.resize(size());
        store_.beginPaint(whole);
        QPainter(store_.paintDevice()).fillRect(whole, Qt::white);
        store_.endPaint();
        store_.flush(whole);
    }

    QBackingStore store_{this};
};

}  // namespace

int main(int argc, char** argv) {
    // As in the app. Loading OpenGL would make this an easy mark.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const QGuiApplication application(argc, argv);
    EmptyWindow window;
    window.resize(390, 844);
    window.show();
    return QGuiApplication::exec();
}
