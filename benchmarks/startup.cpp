// Start-up probe: builds either Quillory's main window or a bare QMainWindow (empty, or showing one line of
// text), shows it, and exits as soon as the window has been drawn once. benchmarks/run.sh times whole runs of both, side by side.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstring>
#include <memory>

#ifdef QUILLORY_STARTUP_APP
#include "gui/app/mainwindow.h"
#include "gui/app/quillorystyle.h"
#include "gui/platform/zoom.h"
#endif

namespace {

// Quits the application after the first paint of the watched window has been handled.
class FirstPaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaintWatcher watcher;
#ifdef QUILLORY_STARTUP_APP
    // As the program starts: its style, its zoom (100 % in the benchmark's settings), its window.
    QApplication::setStyle(new QuilloryStyle);
    Zoom::startUp(MainWindow::startSize());
    auto window = std::make_unique<MainWindow>();
#else
    auto window = std::make_unique<QMainWindow>();
    window->resize(645, 487);
#ifdef QUILLORY_STARTUP_TEXT
    // A bare window that shows one line of text, and so loads the font database as any real window must.
    window->setCentralWidget(new QLabel(QStringLiteral("Quillory")));
#endif
    window->show();
#endif
    window->installEventFilter(&watcher);
    window->update();
    return app.exec();
}
