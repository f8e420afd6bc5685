// File "Export..." asks for the table's separator, byte-order mark and columns before its file chooser: the
// choices reach the written file and the chooser's extension, the next Export starts from them, and a
// cancel there shows no chooser, writes nothing and forgets the changed choices.
#include "core/grades/csvexport.h"
#include "core/session/exportoptionsstore.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/grades/exporttesthelp.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace ExportTestHelp;
using namespace Fixtures;
using namespace TestUtil;
using Separator = ExportOptions::Separator;
using Columns = ExportOptions::Columns;

// Lets an ExportOptions travel in a QVariant, which the "chosen" column and its QFETCH below rely
// on.
Q_DECLARE_METATYPE(ExportOptions)

namespace {

ExportOptions options(Separator separator, bool mark, Columns columns) {
    ExportOptions chosen;
    chosen.separator = separator;
    chosen.byteOrderMark = mark;
    chosen.columns = columns;
    return chosen;
}

// A copy of the export fixture in folder, opened in w.
void openClass(MainWindow& w, const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("export-class.grd"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("export-class.grd")), path));
    // QFile::copy carries over the source's permissions, so a read-only fixture would otherwise
    // give a read-only copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    w.openFromCommandLine(path);
    // Shows that the class really loaded before a test goes on to export it.
    QCOMPARE(w.session().book().studentCount, 5);
    QVERIFY(w.exportItem()->isEnabled());
}

} // namespace

// Each data row gets its own temporary folder and main window, but the stored settings are shared
// by all rows, so init() has to clear them between runs.
class TestExportOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { storeCompleteProfile(); }

    // Every test starts as a teacher who never exported.
    void init() {
        // Removing a group name drops every key below it, such as Export/separator and
        // Export/columns. QtTest calls init() before each data row too, which is why every row can
        // expect the same first offer.
        QSettings(QStringLiteral("Quilly"), QStringLiteral("Quilly")).remove(QStringLiteral("Export"));
    }

    void choicesReachTheFileAndAreRemembered_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<ExportOptions>("chosen");
        QTest::addColumn<QString>("typed");   // the name typed into the chooser
        QTest::addColumn<QString>("written"); // the file written

        QTest::newRow("as first offered")
            << QStringList{} << options(Separator::Comma, true, Columns::Grades) << "table"
            << "table.csv";
        // The mark starts switched on, so the single "chkbom" step turns it off. Rows without that
        // step expect it to stay on.
        QTest::newRow("semicolon, averages, no mark")
            << QStringList{"optsemicolon", "chkbom", "optaverages"}
            << options(Separator::Semicolon, false, Columns::Averages) << "table"
            << "table.csv";
        QTest::newRow("tab, names") << QStringList{"opttab", "optnames"}
                                    << options(Separator::Tab, true, Columns::Names) << "table"
                                    << "table.tsv";
        QTest::newRow("access keys and Enter")
            << QStringList{"Alt+S", "Alt+B", "Alt+N", "Return"}
            << options(Separator::Semicolon, false, Columns::Names) << "keys"
            << "keys.csv";
        // A typed extension is kept: the tab separator would turn "table" into "table.tsv", but
        // "table.txt" stays as it is.
        QTest::newRow("tab by keys, a name with its own extension")
            << QStringList{"Alt+T", "Alt+A", "Alt+M", "Alt+T", "Return"}
            << options(Separator::Tab, true, Columns::Averages) << "table.txt"
            << "table.txt";
    }
    void choicesReachTheFileAndAreRemembered() {
        QFETCH(QStringList, steps);
        QFETCH(ExportOptions, chosen);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir folder;
        MainWindow w;
        openClass(w, folder);

        // Both answers must be in place before trigger(), since the checks right after it expect
        // the dialog and the chooser to have come and gone already.
        auto dialog = answerExportOptions(steps);
        auto chooser = answerFileDialog(folder.filePath(typed));
        w.exportItem()->trigger();
        QVERIFY(dialog->seen);
        QCOMPARE(dialog->title, QStringLiteral("Export"));
        QVERIFY(dialog->okIsDefault);
        // What the dialog showed on opening, before the steps changed it, so it is the same for
        // every row.
        QVERIFY(dialog->shown == ExportOptions::forSpreadsheets());
        QVERIFY(chooser->seen);
        // Only the tab changes the filter and extension; comma and semicolon both give a .csv
        // file.
        const bool tab = chosen.separator == Separator::Tab;
        QCOMPARE(chooser->nameFilters, QStringList{tab ? QStringLiteral("Tab-separated files (*.tsv)")
                                                       : QStringLiteral("CSV files (*.csv)")});
        QCOMPARE(chooser->typedName,
                 tab ? QStringLiteral("export-class.tsv") : QStringLiteral("export-class.csv"));

        const QString path = folder.filePath(written);
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Saved to ") + QDir::toNativeSeparators(path));
        const QByteArray bytes = fileBytes(path);
        // These three bytes are the UTF-8 byte-order mark.
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), chosen.byteOrderMark);
        QCOMPARE(bytes, CsvExport::classTable(w.session().book(), w.session().averageStyle, chosen));
        const QByteArray heading = bytes.left(bytes.indexOf('\r'));
        // Counts separators without relying on classTable(), which made the expected bytes above.
        // One separator fewer than columns: names alone have 0, averages 3 for four columns,
        // grades 6 for seven.
        QCOMPARE(heading.count(QString(chosen.separatorChar()).toLatin1()),
                 chosen.columns == Columns::Names      ? 0
                 : chosen.columns == Columns::Averages ? 3
                                                       : 6);

        // The next Export starts from these choices, kept under their words in the settings.
        QVERIFY(ExportOptionsStore::read() == chosen);
        // Reads the raw keys, so a change in the stored wording fails here even if the store still
        // reads back its own output.
        QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
        QCOMPARE(settings.value(QStringLiteral("Export/separator")).toString(),
                 ExportOptions::separatorWord(chosen.separator));
        QCOMPARE(settings.value(QStringLiteral("Export/columns")).toString(),
                 ExportOptions::columnsWord(chosen.columns));
        // The second export runs in the same window and is cancelled, so it shows the remembered
        // choices without writing again.
        ChooserWatch watch;
        auto again = answerExportOptions(QStringList{"cmdcancel"});
        w.exportItem()->trigger();
        QVERIFY(again->seen);
        QVERIFY(again->shown == chosen);
        QCOMPARE(watch.count(), 0);
    }

    void cancelWritesNothing_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("Cancel") << QStringList{"cmdcancel"};
        QTest::newRow("Esc") << QStringList{"Escape"};
        QTest::newRow("the close box") << QStringList{"close"};
        // Changes all three choices away from the stored semicolon, no mark and grades, so any one
        // of them leaking into the settings would be noticed.
        QTest::newRow("choices changed, then Esc") << QStringList{"opttab", "chkbom", "optnames", "Escape"};
    }
    // No chooser comes up, no file is written and the choices stay as the last export left them.
    void cancelWritesNothing() {
        QFETCH(QStringList, steps);
        QTemporaryDir folder;
        MainWindow w;
        openClass(w, folder);
        // Differs from the first offer in separator and mark, so the dialog can match it only by
        // reading the stored choices.
        const ExportOptions before = options(Separator::Semicolon, false, Columns::Grades);
        ExportOptionsStore::write(before);
        // Taken after opening, so the copied class file is already counted. Hidden entries are
        // included to catch a leftover temporary file as well.
        const QStringList files =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QString message = w.statusBar()->currentMessage();

        ChooserWatch watch;
        auto dialog = answerExportOptions(steps);
        w.exportItem()->trigger();
        QVERIFY(dialog->seen);
        QVERIFY(dialog->shown == before);
        QCOMPARE(watch.count(), 0);
        // The cancelled dialog must be gone by the time trigger() returns, not merely hidden
        // behind another modal window.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 files);
        QCOMPARE(w.statusBar()->currentMessage(), message);
        QVERIFY(ExportOptionsStore::read() == before);
        QVERIFY(!w.isBusy());
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestExportOptions)
#include "tst_exportoptions.moc"
