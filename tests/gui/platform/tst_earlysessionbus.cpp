// The session bus connected to on a worker thread before the application exists: on which platforms, and
// that the application still belongs to the program's main thread when the worker touched Qt first.
#include "gui/platform/earlysessionbus.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <private/qcoreapplication_p.h>

namespace {

// Warnings Qt gave before the test's application existed.
QStringList earlyWarnings;
// Whether Qt took the program's main thread for its main thread once the worker had used Qt.
bool mainThreadKept = false;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        earlyWarnings.append(text);
}

} // namespace

class TestEarlySessionBus : public QObject {
    Q_OBJECT

private slots:
    void wanted_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("wanted");
        const QStringList none{QStringLiteral("quillory")};
        QTest::newRow("the desktop's own") << none << QString() << true;
        QTest::newRow("X11") << none << QStringLiteral("xcb") << true;
        QTest::newRow("X11 with options") << none << QStringLiteral("xcb:nograb") << true;
        QTest::newRow("Wayland") << none << QStringLiteral("wayland-egl") << true;
        QTest::newRow("Wayland, else X11") << none << QStringLiteral("wayland;xcb") << true;
        QTest::newRow("offscreen") << none << QStringLiteral("offscreen") << false;
        QTest::newRow("offscreen, else X11") << none << QStringLiteral("offscreen;xcb") << false;
        QTest::newRow("minimal") << none << QStringLiteral("minimal") << false;
        QTest::newRow("option over variable")
            << QStringList{QStringLiteral("quillory"), QStringLiteral("-platform"),
                           QStringLiteral("offscreen")}
            << QStringLiteral("xcb") << false;
        QTest::newRow("two dashes") << QStringList{QStringLiteral("quillory"), QStringLiteral("--platform"),
                                                   QStringLiteral("xcb"), QStringLiteral("class.grd")}
                                    << QStringLiteral("offscreen") << true;
        QTest::newRow("option without a name")
            << QStringList{QStringLiteral("quillory"), QStringLiteral("-platform")}
            << QStringLiteral("offscreen") << false;
        QTest::newRow("a file named like a platform")
            << QStringList{QStringLiteral("quillory"), QStringLiteral("offscreen")} << QString() << true;
    }

    void wanted() {
        QFETCH(QStringList, args);
        QFETCH(QString, variable);
        QFETCH(bool, wanted);
        QCOMPARE(EarlySessionBus::wanted(args, variable), wanted);
    }

    // Qt takes the first thread that uses it for the main thread; the worker used Qt before the application
    // was made, and Qt's main thread must still be the program's, whichever thread comes first: the
    // application is the main thread's, with no warning, and its event loop runs.
    void theApplicationBelongsToTheMainThread() {
        QVERIFY(mainThreadKept);
        QVERIFY2(earlyWarnings.isEmpty(), qPrintable(earlyWarnings.join(QLatin1Char('\n'))));
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
    }
};

int main(int argc, char* argv[]) {
    // No bus is reached, and none is started: the address leads nowhere.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillory-test-bus");
    qInstallMessageHandler(recordWarning);
    // As the program does it, before the application exists; gone before it comes, so that the worker has
    // certainly used Qt first.
    { const EarlySessionBus bus; }
    mainThreadKept = QCoreApplicationPrivate::theMainThread.loadAcquire() == QThread::currentThread();
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    TestEarlySessionBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_earlysessionbus.moc"
