#include "core/session/commandline.h"
#include "gui/app/mainwindow.h"
#include "gui/app/quillorystyle.h"
#include "gui/platform/zoom.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (CommandLine::isConsoleOnly(argc, argv)) {
        // --help, --version and --export-csv need no window (and no display).
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        const QString program = QFileInfo(app.arguments().value(0)).fileName();
        return CommandLine::parse(app.arguments())
            .runConsole(program, QStringLiteral(QUILLORY_VERSION), out, err);
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new QuilloryStyle);
    app.setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
    const CommandLine line = CommandLine::parse(app.arguments());
    if (line.action() == CommandLine::Action::Error) {
        QTextStream err(stderr);
        return line.runConsole(QFileInfo(app.arguments().value(0)).fileName(), app.applicationVersion(), err,
                               err);
    }
    Zoom::startUp(MainWindow::startSize());
    MainWindow window;
    // Opened before the window is first drawn, so that it is drawn once, with the document in it; a failure's
    // message box still has the window behind it.
    if (!line.file().isEmpty())
        window.openFromCommandLine(line.file());
    return app.exec();
}
