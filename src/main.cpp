#include "core/session/commandline.h"
#include "core/session/prefetcheddocument.h"
#include "core/session/processsetup.h"
#include "core/session/recoverystore.h"
#include "gui/app/instantaccesskeys.h"
#include "gui/app/mainwindow.h"
#include "gui/app/quillorystyle.h"
#include "gui/platform/earlyfontconfiguration.h"
#include "gui/platform/earlysessionbus.h"
#include "gui/platform/pagewarmer.h"
#include "gui/platform/zoom.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {

// Whether the window has somewhere to appear: a platform chosen by option or environment, or an X or
// Wayland display. Without one Qt aborts while starting, so the program says why and stops first.
bool hasDisplay(const QStringList& args) {
    if (args.contains(QStringLiteral("-platform")))
        return true;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    ProcessSetup::ignoreFileSizeSignal();
    QStringList rawArgs;
    for (int i = 0; i < argc; ++i)
        rawArgs.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine console = CommandLine::parseRaw(rawArgs);
    if (console.isConsoleOnly()) {
        // --help, --version, --export-csv and option errors need no window, so no display: no QApplication.
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        const QString program = QFileInfo(rawArgs.value(0)).fileName();
        return console.runConsole(program, QStringLiteral(QUILLORY_VERSION), out, err);
    }
    if (!hasDisplay(rawArgs)) {
        std::fprintf(stderr,
                     "%s: There is no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
                     "not set). --export-csv, --help and --version need none.\n",
                     qPrintable(QFileInfo(rawArgs.value(0)).fileName()));
        return 1;
    }
    // The document named is locked and read on a worker thread while the window is being built, and where
    // there are cores to spare while the application is made too: the new lock file is kept on disk first,
    // which can take a while on a busy disk.
    const bool earlyPrefetch = PrefetchedDocument::startsEarly();
    std::unique_ptr<PrefetchedDocument> ready =
        earlyPrefetch ? PrefetchedDocument::start(console.file(), RecoveryStore()) : nullptr;
    // The session bus that Qt's accessibility bridge waits for as the window is built is connected to
    // meanwhile; where none runs yet, starting one takes longer than building the application.
    const std::unique_ptr<EarlySessionBus> sessionBus = EarlySessionBus::start(rawArgs);
    // So is the font configuration, which Qt loads when the window first measures text.
    EarlyFontConfiguration fonts;
    QApplication app(argc, argv);
    QApplication::setStyle(new QuilloryStyle);
    // Buttons act on their access keys at once, in every window.
    InstantAccessKeys::install();
    app.setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
    const CommandLine line = CommandLine::parse(app.arguments());
    if (line.action() == CommandLine::Action::Error) {
        QTextStream err(stderr);
        return line.runConsole(QFileInfo(app.arguments().value(0)).fileName(), app.applicationVersion(), err,
                               err);
    }
    // Qt takes its own options out of the arguments as the raw ones were read; should it name another
    // document after all, the other's lock is given back at once.
    if (!earlyPrefetch || line.file() != console.file()) {
        ready.reset();
        ready = PrefetchedDocument::start(line.file(), RecoveryStore());
    }
    Zoom::startUp(MainWindow::startSize());
    // Waited for before the window, the first to measure text, is built: so that it is loaded once.
    fonts.wait();
    MainWindow window;
    // The pages of the window's drawing buffer are mapped on a worker thread while the document named is
    // opened, rather than one fault at a time by the first drawing.
    std::unique_ptr<PageWarmer> buffer = PageWarmer::drawingBuffer(&window);
    // Opened before the window is first drawn, so that it is drawn once, with the document in it; a failure's
    // message box still has the window behind it.
    // Changes a Quillory that closed without saving left behind come first; a document recovered stays open
    // in place of the one named.
    if (!window.offerRecovery() && !line.file().isEmpty())
        window.openFromCommandLine(line.file(), ready.get());
    // Waited for before the event loop starts. Should a drawing make a new buffer before then (under a
    // message box's own loop), mapping the old one's pages changes nothing that is drawn.
    buffer.reset();
    return app.exec();
}
