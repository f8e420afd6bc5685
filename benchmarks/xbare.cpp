// The floor for start-up as the X server sees it: a bare Qt main window with a toolbar and a menu, the size
// of Quillory's window at 100 %, that stays open until it is ended. benchmarks/run.sh times it beside
// Quillory under Xvfb.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.addToolBar(QStringLiteral("tools"))->addAction(QStringLiteral("New"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.resize(645, 487);
    window.show();
    return app.exec();
}
