// A new class's names from a spreadsheet, driven through the real windows: New with "From a spreadsheet",
// the file chooser, the names dialog and the Name Entry screen, whose list and saved class are read back.
// Files as spreadsheet programs save them give their names; a name the class file cannot store is named and
// nothing is taken; a longer list than a class holds is cut only when the teacher says so; and a cancel
// or a refusal at any step leaves no class open.
#include "classfiles.h"
#include "fixtures.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/spreadsheetnamesdialog.h"
#include "newclasstesthelp.h"
#include "testutil.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace TestUtil;
using NewClassTest::answerNew;
using NewClassTest::newDialog;
using NewClassTest::startedWindow;

namespace {

// What the names dialog showed when it came up, and the messages it gave when Ok was pressed.
struct SeenImport {
    bool seen = false;
    bool joined = false;
    bool heading = false;
    int previewRows = 0;
    QString count;
    std::shared_ptr<SeenBox> box;
    bool stayedOpen = false;
};

// Answers the next names dialog: records what it shows, runs choose (when given) to change its choice, then
// presses Ok. With boxAnswer, the message Ok brings up is answered with it; a dialog still open after that
// is cancelled.
std::shared_ptr<SeenImport> answerImport(std::function<void(SpreadsheetNamesDialog*)> choose = {},
                                         QMessageBox::StandardButton boxAnswer = QMessageBox::NoButton) {
    auto seen = std::make_shared<SeenImport>();
    whenModal<SpreadsheetNamesDialog>([seen, choose, boxAnswer](SpreadsheetNamesDialog* dialog) {
        seen->seen = true;
        seen->joined = child<QRadioButton>(dialog, QStringLiteral("optjoin"))->isChecked();
        seen->heading = child<QCheckBox>(dialog, QStringLiteral("chkheading"))->isChecked();
        seen->previewRows = child<QTableWidget>(dialog, QStringLiteral("grdpreview"))->rowCount();
        seen->count = child<QLabel>(dialog, QStringLiteral("lblcount"))->text();
        if (choose)
            choose(dialog);
        if (boxAnswer != QMessageBox::NoButton)
            seen->box = answerMessageBox(boxAnswer);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdok")), Qt::LeftButton);
        seen->stayedOpen = dialog->isVisible();
        if (seen->stayedOpen)
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdcancel")), Qt::LeftButton);
    });
    return seen;
}

// A fixture copied into this test's own folder: the chooser makes the chosen file's folder the current one,
// where the new class is then saved.
QString spreadsheet(const QString& name) {
    return Fixtures::ownCopy(Fixtures::fixture(QStringLiteral("spreadsheets/") + name));
}

// The New dialog is back as it was left, and no class is open.
void checkNothingOpened(MainWindow& w) {
    QVERIFY(!w.screens().active());
    QVERIFY(!w.session().hasUnsavedChanges());
    NewClassDialog* dialog = newDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->nameBox()->text(), QStringLiteral("sheet"));
    QVERIFY(dialog->spreadsheetOption()->isChecked());
    dialog->reject();
    QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
}

} // namespace

class TestNamesFromSpreadsheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { storeCompleteProfile(); }

    void filesGiveTheirNames_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("UTF-8 with mark")
            << "utf8-mark.csv" << false << true << QStringList{"Zoë Adams", "José Núñez", "Chloé Brontë"};
        QTest::newRow("semicolons") << "semicolon.csv" << false << true
                                    << QStringList{"Lee, Ann", "García, Luis", "Kim, Min-jun"};
        QTest::newRow("Windows-1252")
            << "windows-1252.csv" << false << true
            << QStringList{"Müller, Jürgen", "Françoise Lefèvre", "Šimon Œuvrard", "Ÿves Øster"};
        QTest::newRow("quotes and line breaks")
            << "quoted-multiline.csv" << false << true
            << QStringList{"Baker, Bob", "O'Neil, Skip Sam", "Carter, Cara", "Dunn Dee"};
        QTest::newRow("last and first name")
            << "last-first.csv" << true << true
            << QStringList{"Adams, Ann", "Baker, Bob", "Cole", "Young, Yara"};
        QTest::newRow("UTF-16 tabs, first name first")
            << "utf16-tabs.txt" << true << true << QStringList{"Lind, Åsa", "Pérez, Noël"};
        QTest::newRow("empty names skipped")
            << "empty-names.csv" << false << true << QStringList{"Ann", "Bob", "Cy"};
    }
    void filesGiveTheirNames() {
        QFETCH(QString, file);
        QFETCH(bool, joined);
        QFETCH(bool, heading);
        QFETCH(QStringList, names);
        const QString path = spreadsheet(file);
        const QString saved = QFileInfo(path).dir().filePath(QStringLiteral("sheet.grd"));
        QFile::remove(saved); // the previous row's class
        auto w = startedWindow();
        QVERIFY(w);
        auto chooser = answerFileDialog(path);
        auto seen = answerImport();
        answerNew(*w, QStringLiteral("sheet"), QStringLiteral("Option3"), false);
        QVERIFY(chooser->seen);
        QCOMPARE(chooser->title, QStringLiteral("Open a spreadsheet of student names"));
        QCOMPARE(chooser->nameFilters, QStringList{"spreadsheet and text files (*.csv *.txt)"});
        QVERIFY(seen->seen);
        QCOMPARE(seen->joined, joined);
        QCOMPARE(seen->heading, heading);
        QCOMPARE(seen->count, QStringLiteral("%1 names").arg(names.size()));
        QVERIFY(!seen->stayedOpen);

        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->names(), names);
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lbldisplay"))->text(), QString::number(names.size()));
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory for sheet.grd"));

        // The names are the class's: End of File and Save write them.
        QTest::mouseClick(child<QPushButton>(screen, QStringLiteral("cmdendenter")), Qt::LeftButton);
        QTest::qWait(0);
        QVERIFY(w->screens().find<EditGridScreen>());
        w->commandSave();
        QVERIFY(!w->session().hasUnsavedChanges());
        Gradebook book;
        QVERIFY(ClassFiles::readClass(saved, book));
        QCOMPARE(book.studentNames.mid(0, book.studentCount), names);
    }

    // The heading box is guessed again for every choice of columns; the teacher's own tick counts until the
    // next change of columns.
    void headingFollowsTheChosenColumns() {
        auto w = startedWindow();
        QVERIFY(w);
        answerFileDialog(spreadsheet(QStringLiteral("last-first.csv")));
        QStringList states;
        auto seen = answerImport([&states](SpreadsheetNamesDialog* dialog) {
            const auto state = [dialog, &states] {
                states << QStringLiteral("%1 %2")
                              .arg(dialog->findChild<QCheckBox*>(QStringLiteral("chkheading"))->isChecked()
                                       ? 1
                                       : 0)
                              .arg(dialog->findChild<QLabel*>(QStringLiteral("lblcount"))->text());
            };
            state();
            dialog->findChild<QRadioButton*>(QStringLiteral("optname"))->click();
            auto* name = dialog->findChild<QComboBox*>(QStringLiteral("cboname"));
            name->setCurrentIndex(2); // Email
            state();
            name->setCurrentIndex(1); // First Name
            state();
            dialog->findChild<QCheckBox*>(QStringLiteral("chkheading"))->click();
            state();
        });
        answerNew(*w, QStringLiteral("sheet"), QStringLiteral("Option3"), true);
        QVERIFY(seen->seen);
        QCOMPARE(states, (QStringList{"1 4 names", "0 5 names", "1 3 names", "0 4 names"}));
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->names(), (QStringList{"Ann", "Bob", "First Name", "Yara"}));
        w->session().markSaved();
    }

    // The refusal names each row and character; no name is taken, and after Cancel no class is open.
    void namesTheFileCannotStoreAreRefused() {
        auto w = startedWindow();
        QVERIFY(w);
        answerFileDialog(spreadsheet(QStringLiteral("outside-charset.csv")));
        auto seen = answerImport({}, QMessageBox::Ok);
        answerNew(*w, QStringLiteral("sheet"), QStringLiteral("Option3"), true);
        QVERIFY(seen->seen);
        QVERIFY(seen->box && seen->box->seen);
        QCOMPARE(seen->box->icon, QMessageBox::Warning);
        QVERIFY2(seen->box->text.contains(QStringLiteral(
                     "Row 3, \"Ζωή Papas\": Ζ (U+0396), ω (U+03C9), ή (U+03AE) cannot be stored")),
                 qPrintable(seen->box->text));
        QVERIFY2(
            seen->box->text.contains(QStringLiteral("Row 4, \"Bob 😀 Stone\": 😀 (U+1F600) cannot be stored")),
            qPrintable(seen->box->text));
        QVERIFY(!seen->box->text.contains(QStringLiteral("Ann Lee")));
        QVERIFY(seen->stayedOpen);
        checkNothingOpened(*w);
    }

    // Yes takes the first 45 in the file's order; No keeps the dialog open, and its Cancel takes nothing.
    void moreNamesThanAClassHolds_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Yes") << QMessageBox::Yes;
        QTest::newRow("No") << QMessageBox::No;
    }
    void moreNamesThanAClassHolds() {
        QFETCH(QMessageBox::StandardButton, answer);
        auto w = startedWindow();
        QVERIFY(w);
        answerFileDialog(spreadsheet(QStringLiteral("fifty-names.csv")));
        auto seen = answerImport({}, answer);
        answerNew(*w, QStringLiteral("sheet"), QStringLiteral("Option3"), true);
        QVERIFY(seen->seen);
        QVERIFY(!seen->heading);
        QCOMPARE(seen->previewRows, SpreadsheetNamesDialog::PreviewRows);
        QCOMPARE(seen->count, QStringLiteral("50 names: more than the 45 a class holds"));
        QVERIFY(seen->box && seen->box->seen);
        QCOMPARE(seen->box->defaultButton, QMessageBox::No);
        for (int row = 46; row <= 50; ++row)
            QVERIFY(seen->box->text.contains(QStringLiteral("Row %1: Student %1").arg(row)));
        QVERIFY(seen->box->text.contains(QStringLiteral("Take the first 45 names?")));
        if (answer == QMessageBox::No) {
            QVERIFY(seen->stayedOpen);
            checkNothingOpened(*w);
            return;
        }
        auto* screen = w->screens().find<NameEntryScreen>();
        QVERIFY(screen);
        QStringList first;
        for (int i = 1; i <= Gradebook::MaxStudents; ++i)
            first << QStringLiteral("Student %1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(screen->names(), first);
        QVERIFY(!child<QLineEdit>(screen, QStringLiteral("txtname"))->isEnabled()); // the class is full
        w->session().markSaved();
    }

    // Cancel in the chooser or the names dialog, or a file that does not read, brings the New dialog back.
    void cancelOrFailureOpensNoClass_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("chooser") << "chooser" << QByteArray() << QString();
        QTest::newRow("names dialog") << "dialog" << QByteArray("Name\nAnn\n") << QString();
        QTest::newRow("quote never closed") << "read" << QByteArray("Name\n\"Ann\nBob\n")
                                            << "Unable to OPEN this file. Row 2 opens a quoted cell";
        QTest::newRow("not text") << "read" << QByteArray("PK\3\4\0\0\0", 7)
                                  << "Unable to OPEN this file. The file holds zero";
        QTest::newRow("no names") << "read" << QByteArray(",,\n\n")
                                  << "Unable to OPEN this file. The file holds no text";
    }
    void cancelOrFailureOpensNoClass() {
        QFETCH(QString, step);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        auto w = startedWindow();
        QVERIFY(w);
        answerFileDialog(step == u"chooser" ? QString() : path);
        std::shared_ptr<SeenBox> box;
        if (step == u"read")
            box = answerMessageBox(QMessageBox::Ok);
        bool dialogSeen = false;
        if (step == u"dialog")
            whenModal<SpreadsheetNamesDialog>([&dialogSeen](SpreadsheetNamesDialog* dialog) {
                dialogSeen = true;
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
        answerNew(*w, QStringLiteral("sheet"), QStringLiteral("Option3"), true);
        QCOMPARE(dialogSeen, step == u"dialog");
        if (box) {
            QVERIFY(box->seen);
            QVERIFY2(box->text.startsWith(message), qPrintable(box->text));
        }
        checkNothingOpened(*w);
    }

    // The way in has an access key of its own.
    void spreadsheetOptionHasAnAccessKey() {
        auto w = startedWindow();
        QVERIFY(w);
        w->commandNew();
        NewClassDialog* dialog = newDialog();
        QVERIFY(dialog);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(dialog->spreadsheetOption()->objectName(), QStringLiteral("Option3"));
        QVERIFY(!dialog->spreadsheetOption()->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(dialog->spreadsheetOption()->isChecked()); // an access key clicks after a short delay
        dialog->reject();
    }
};

QTEST_MAIN(TestNamesFromSpreadsheet)
#include "tst_namesfromspreadsheet.moc"
