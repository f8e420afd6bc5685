// The font configuration loaded on a worker thread before the application exists: Qt then finds the fonts
// it finds without it, whether the loading was waited for or Qt asked while it was still under way.
#include "gui/platform/earlyfontconfiguration.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <optional>

namespace {

// What the program's text is drawn with: every family Qt lists, and the family a font of the program's
// printouts and the default font resolve to (the first through the configuration's aliases).
QStringList fontsAsQtSeesThem() {
    QStringList seen = QFontDatabase::families();
    seen.prepend(QStringLiteral("default: ") + QFontInfo(QFont()).family());
    seen.prepend(QStringLiteral("Times New Roman: ") +
                 QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
    return seen;
}

// The fonts as a copy of this program sees them in a helper mode ("--plain" or "--racing").
QStringList fontsOfChild(const QString& mode) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode});
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {QStringLiteral("(the child failed: %1)")
                    .arg(QString::fromLocal8Bit(child.readAllStandardError()))};
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A helper mode: the application made without (--plain) or during (--racing) the early loading, text
// measured at once, the fonts printed.
int printFonts(int argc, char* argv[], bool racing) {
    std::optional<EarlyFontConfiguration> early;
    if (racing)
        early.emplace();
    QGuiApplication app(argc, argv);
    // Measured while the worker may still be loading: Qt loads a configuration of its own beside it.
    QFontMetrics(QFont()).height();
    early.reset();
    for (const QString& line : fontsAsQtSeesThem())
        std::printf("%s\n", qPrintable(line));
    return 0;
}

} // namespace

class TestEarlyFontConfiguration : public QObject {
    Q_OBJECT

private slots:
    void qtFindsTheFontsItFindsWithoutIt_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("waited for before the application") << QString();
        QTest::newRow("Qt asks while it loads") << QStringLiteral("--racing");
    }

    void qtFindsTheFontsItFindsWithoutIt() {
        QFETCH(QString, mode);
        const QStringList plain = fontsOfChild(QStringLiteral("--plain"));
        QVERIFY2(plain.size() > 2, qPrintable(plain.join(QLatin1Char('\n'))));
        // This test program loaded it early and waited, as the program does.
        const QStringList early = mode.isEmpty() ? fontsAsQtSeesThem() : fontsOfChild(mode);
        QCOMPARE(early, plain);
    }
};

int main(int argc, char* argv[]) {
    if (argc > 1 && (qstrcmp(argv[1], "--plain") == 0 || qstrcmp(argv[1], "--racing") == 0))
        return printFonts(argc, argv, qstrcmp(argv[1], "--racing") == 0);
    // As the program does it: started before the application exists, waited for before it comes.
    EarlyFontConfiguration().wait();
    QGuiApplication app(argc, argv);
    TestEarlyFontConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_earlyfontconfiguration.moc"
