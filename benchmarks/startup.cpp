// Start-up probe: builds either Quillory's main window (opening the file named as its argument, if any) or a
// bare QMainWindow (empty, or showing one line of text), shows it, and exits as soon as the window has been
// drawn once. When the window has been drawn it
// prints the wall clock in microseconds since the epoch, so that benchmarks/run.sh can take the time from
// launch to the first drawn window apart from the time the process takes to shut down.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>

#ifdef QUILLORY_STARTUP_APP
#include "core/session/prefetcheddocument.h"
#include "core/session/recoverystore.h"
#include "gui/app/mainwindow.h"
#include "gui/app/quillorystyle.h"
#include "gui/platform/earlyfontconfiguration.h"
#include "gui/platform/zoom.h"
#endif

namespace {

// Quits the application after the first paint of the watched window has been handled.
class FirstPaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint event, and the flush of the window that follows it, are done.
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
#ifdef QUILLORY_STARTUP_APP
    // As the program starts: a class or plan named after the program's name is locked and read on a worker
    // thread while the window is built (and while the application is made, given cores to spare), and the
    // font configuration is loaded on another while the application is made, and waited for before the
    // window is built.
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::unique_ptr<PrefetchedDocument> ready =
        PrefetchedDocument::startsEarly() ? PrefetchedDocument::start(file, RecoveryStore()) : nullptr;
    EarlyFontConfiguration fonts;
#endif
    QApplication app(argc, argv);
    FirstPaintWatcher watcher;
#ifdef QUILLORY_STARTUP_APP
    if (!PrefetchedDocument::startsEarly())
        ready = PrefetchedDocument::start(file, RecoveryStore());
    // As the program starts: its style, its zoom (100 % in the benchmark's settings), its window, and the
    // document opened as the program opens one named on its command line.
    QApplication::setStyle(new QuilloryStyle);
    Zoom::startUp(MainWindow::startSize());
    fonts.wait();
    auto window = std::make_unique<MainWindow>();
    if (!file.isEmpty())
        window->openFromCommandLine(file, ready.get());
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
