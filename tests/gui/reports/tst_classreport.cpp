// The class report Print dialog driven as a user drives it: Print in grades mode, the options, "Printer On?"
// and the printout that reaches the printer (recorded, and once read back from the PDF).

#include "core/printing/printer.h"
#include "reporttesthelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

using namespace ReportTest;
using namespace TestUtil;

namespace {

// The texts the last printout drew on a page, top to bottom and left to right.
QStringList drawnTexts(const Printer& printer, int page = 1) {
    QStringList texts;
    for (const PrintRecord& r : printer.records())
        if (r.page == page && !r.rule && !r.text.trimmed().isEmpty())
            texts << r.text.trimmed();
    return texts;
}

// The names of the report's students in the order they were printed.
QStringList printedNames(const Printer& printer) {
    QStringList names;
    for (const QString& text : drawnTexts(printer))
        if (text == u"adams" || text == u"Baker" || text == u"carter")
            names << text;
    return names;
}

} // namespace

class TestClassReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { storeCompleteProfile(); }

    void classNameFromTheFileName_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("className");
        QTest::newRow("short") << "period3.grd"
                               << "period3";
        QTest::newRow("cut to 15") << "science-period-three.grd"
                                   << "science-period-";
    }
    void classNameFromTheFileName() {
        QFETCH(QString, fileName);
        QFETCH(QString, className);
        OpenClass c;
        QVERIFY(c.open(fileName));
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print"));
        QCOMPARE(dialog->classNameBox()->text(), className);
        QVERIFY(dialog->grandOption()->isChecked());
        QVERIFY(dialog->sortedBox()->isChecked());
        QVERIFY(dialog->sortedBox()->isEnabled());
        dialog->cancelButton()->click();
    }

    // "Sorted" is disabled with the other two options and keeps its mark for "Grand Averages".
    void sortedFollowsTheOption() {
        OpenClass c;
        QVERIFY(c.open());
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        dialog->sortedBox()->click();
        QVERIFY(!dialog->sortedBox()->isChecked());
        for (QRadioButton* other : {dialog->allOption(), dialog->studentOption()}) {
            other->click();
            QVERIFY(!dialog->sortedBox()->isEnabled());
            QVERIFY(!dialog->sortedBox()->isChecked());
            dialog->grandOption()->click();
            QVERIFY(dialog->sortedBox()->isEnabled());
            QVERIFY(!dialog->sortedBox()->isChecked());
        }
        dialog->cancelButton()->click();
    }

    // Each option prints its report of the open class; averages are brought up to date first.
    void optionsPrintTheirReports_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<int>("editGridStudent");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("grand averages, stored order")
            << "optgrand" << false << 0 << "Student Averages for" << QStringList{"carter", "adams", "Baker"};
        QTest::newRow("grand averages, name order")
            << "optgrand" << true << 0 << "Student Averages for" << QStringList{"adams", "Baker", "carter"};
        QTest::newRow("all information")
            << "optall" << true << 0 << "Student Grades for" << QStringList{"carter", "adams", "Baker"};
        QTest::newRow("current student")
            << "optstudent" << true << 1 << "Student Grades for" << QStringList{"adams"};
    }
    void optionsPrintTheirReports() {
        QFETCH(QString, option);
        QFETCH(bool, sorted);
        QFETCH(int, editGridStudent);
        QFETCH(QString, heading);
        QFETCH(QStringList, names);
        OpenClass c;
        QVERIFY(c.open());
        c.grid->selectStudent(editGridStudent);
        for (int student = 0; student < c.w->session().book().studentCount; ++student)
            c.w->session().classDocument().storeAverage(student, ValueCell());
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        QPointer<ClassReportDialog> alive(dialog);
        dialog->findChild<QRadioButton*>(option)->click();
        dialog->sortedBox()->setChecked(sorted);
        auto question = answerMessageBox(QMessageBox::Ok);
        dialog->printButton()->click();
        QVERIFY(question->seen);
        QCOMPARE(question->text, QStringLiteral("Insure that your printer is on."));
        QCOMPARE(question->title, QStringLiteral("Printer On?"));
        QCOMPARE(question->icon, QMessageBox::Question);
        QVERIFY(QTest::qWaitFor([&] { return alive.isNull(); }));

        const QStringList texts = drawnTexts(c.w->printer());
        QVERIFY2(texts.contains(heading), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("period3")));
        QCOMPARE(printedNames(c.w->printer()), names);
        // The averages printed are the ones Print computed.
        if (option == u"optgrand")
            QVERIFY2(texts.contains(QStringLiteral("60")) && texts.contains(QStringLiteral("100")),
                     qPrintable(texts.join(u'|')));
        QVERIFY(!c.w->isBusy());
        QVERIFY(QFile::exists(c.pdfPath()));
    }

    // The dialog stays open beside the Edit Grid: "Current Student" prints the student the grid shows when
    // Print is pressed, not the one it showed when the dialog opened.
    void currentStudentIsTheOneShownWhenPrintIsPressed() {
        OpenClass c;
        QVERIFY(c.open());
        QCOMPARE(c.grid->studentList()->currentIndex(), 0);
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        QPointer<ClassReportDialog> alive(dialog);
        dialog->studentOption()->click();
        // The teacher moves the grid on with its "&Next" button, twice: carter, adams, Baker.
        auto* next = c.grid->findChild<QPushButton*>(QStringLiteral("cmdnextstudent"));
        QVERIFY(next);
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(c.grid->studentList()->currentText(), QStringLiteral("Baker"));
        QVERIFY(dialog->isVisible());

        auto question = answerMessageBox(QMessageBox::Ok);
        dialog->printButton()->click();
        QVERIFY(question->seen);
        QVERIFY(QTest::qWaitFor([&] { return alive.isNull(); }));
        QCOMPARE(printedNames(c.w->printer()), QStringList{QStringLiteral("Baker")});
        const QString page = c.lines().join(u'\n');
        QVERIFY2(page.contains(QStringLiteral("Student Grades for")) &&
                     !page.contains(QStringLiteral("carter")),
                 qPrintable(page));
    }

    void cancelAtPrinterOnPrintsNothing() {
        OpenClass c;
        QVERIFY(c.open());
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        QPointer<ClassReportDialog> alive(dialog);
        dialog->classNameBox()->setText(QStringLiteral("renamed"));
        auto question = answerMessageBox(QMessageBox::Cancel);
        dialog->printButton()->click();
        QVERIFY(question->seen);
        QVERIFY(QTest::qWaitFor([&] { return alive.isNull(); }));
        QVERIFY(!QFile::exists(c.pdfPath()));
        QCOMPARE(c.w->printer().pageCount(), 0);
        // The next Print starts afresh.
        ClassReportDialog* again = c.printDialog();
        QVERIFY(again);
        QCOMPARE(again->classNameBox()->text(), QStringLiteral("period3"));
        again->cancelButton()->click();
    }

    // A printer that cannot write reports the failure and the dialog is gone all the same.
    void printerFailureIsReported() {
        OpenClass c;
        QVERIFY(c.open());
        c.w->printer().setPdfPath(c.dir.filePath(QStringLiteral("no-such-folder/printout.pdf")));
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        QPointer<ClassReportDialog> alive(dialog);
        // The failure message follows the printer question, so its answer is set up once the question is.
        auto failure = std::make_shared<std::shared_ptr<SeenBox>>();
        whenModal<QMessageBox>([failure](QMessageBox* question) {
            *failure = answerMessageBox(QMessageBox::Ok);
            question->button(QMessageBox::Ok)->click();
        });
        dialog->printButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return alive.isNull(); }));
        QVERIFY(*failure && (*failure)->seen);
        QCOMPARE((*failure)->title, QStringLiteral("Error!"));
        QVERIFY2((*failure)->text.startsWith(QStringLiteral("Unable to PRINT this file. ")),
                 qPrintable((*failure)->text));
        QVERIFY(!c.w->isBusy());
    }

    // Once through a real PDF: the sorted grand averages read back with pdftotext.
    void sortedAveragesReadBackFromThePdf() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        OpenClass c;
        QVERIFY(c.open());
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        answerMessageBox(QMessageBox::Ok);
        dialog->printButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(c.pdfPath()); }));
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"), c.pdfPath(), QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        QStringList text;
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
            if (!line.trimmed().isEmpty())
                text << line.simplified();
        const QString date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
        QCOMPARE(text,
                 (QStringList{QStringLiteral("Student Averages for period3 as of %1 (Page 1 )").arg(date),
                              QStringLiteral("Student Name GrandAverage"), QStringLiteral("adams 60"),
                              QStringLiteral("Baker 100"), QStringLiteral("carter 82")}));
    }
};

QTEST_MAIN(TestClassReport)
#include "tst_classreport.moc"
