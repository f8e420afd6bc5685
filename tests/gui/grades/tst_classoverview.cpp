// The Class Overview window driven through the main window: opened from the Options menu on a class read
// through Open, following edits, Undo and the Edit Grid's style and limit, choosing a student for the Edit
// Grid, closing with the class, and printing its page.
#include "core/grades/classdocument.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/grades/classoverviewwindow.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/histogramchart.h"
#include "gui/grades/spinbutton.h"
#include "gui/reports/gradereportscreen.h"
#include "gui/reports/reporttesthelp.h"
#include "testutil.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Four students, Homework and Quiz at 50 % each:
//   Adams 100/100 = 100, Baker 60/80 = 70, Cole 40/60 = 50 (fails; Homework costs 30 points),
//   Diaz 65 and a Quiz of only "x" (counts as 100) = 82.5.
void fourStudents(Gradebook& book) {
    book.giveFullShape();
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        book.weights[c] = ValueCell(0);
        book.gradeCounts[c] = ValueCell(0);
    }
    book.weights[1] = ValueCell(QStringLiteral("50"));
    book.weights[2] = ValueCell(QStringLiteral("50"));
    book.gradeCounts[1] = ValueCell(1);
    book.gradeCounts[2] = ValueCell(1);
    book.studentCount = 4;
    const QStringList names{QStringLiteral("Adams, Ann"), QStringLiteral("Baker, Bo"),
                            QStringLiteral("Cole, Cy"), QStringLiteral("Diaz, Di")};
    const QStringList homework{QStringLiteral("100"), QStringLiteral("60"), QStringLiteral("40"),
                               QStringLiteral("65")};
    const QStringList quiz{QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("60"),
                           QStringLiteral("x")};
    for (int s = 0; s < 4; ++s) {
        book.studentNames[s] = names[s];
        book.grades(1, 1, s) = ValueCell(homework[s]);
        book.grades(1, 2, s) = ValueCell(quiz[s]);
    }
}

QStringList rowTexts(const QTableWidget* table, int row) {
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return texts;
}

QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class TestClassOverview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void init() {
        c_ = std::make_unique<ReportTest::OpenClass>();
        QVERIFY(c_->open());
        replaceClass(c_->w->session(), fourStudents);
        // The class replaced under the open Edit Grid, shown as opening it would.
        c_->grid->fillStudentList();
        c_->grid->prepareGrids();
        c_->grid->selectStudent(0);
    }
    void cleanup() { c_.reset(); }

    void offeredOnlyWhileAClassIsOpen() {
        QAction* item = TestUtil::child<QAction>(c_->w.get(), QStringLiteral("mnuoverview"));
        QVERIFY(item->isEnabled());
        item->trigger();
        QPointer<ClassOverviewWindow> overview = c_->w->overviewWindow();
        QVERIFY(overview && overview->isVisible());
        QCOMPARE(overview->objectName(), QStringLiteral("frmoverview"));
        QCOMPARE(overview->windowTitle(), QStringLiteral("Class Overview - period3"));
        // A second command brings the same window forward.
        item->trigger();
        QCOMPARE(c_->w->overviewWindow(), overview.data());

        c_->w->commandClose();
        QVERIFY(!item->isEnabled());
        QTRY_VERIFY(overview.isNull() || !overview->isVisible());
    }

    void showsTheClassFigures() {
        ClassOverviewWindow* overview = open();
        const ClassStatistics& figures = overview->statistics();
        // Decimal style (the Edit Grid's start): 100, 70, 50, 82.5.
        QCOMPARE(figures.bins[10].students, QList<int>{0});
        QCOMPARE(figures.bins[7].students, QList<int>{1});
        QCOMPARE(figures.bins[5].students, QList<int>{2});
        QCOMPARE(figures.bins[8].students, QList<int>{3});

        QTableWidget* categories = overview->categoryTable();
        QCOMPARE(categories->rowCount(), 2);
        QCOMPARE(rowTexts(categories, 0),
                 (QStringList{QStringLiteral("Homework"), QStringLiteral("50%"), QStringLiteral("66.25"),
                              QStringLiteral("62.5"), QStringLiteral("40"), QStringLiteral("100"),
                              QStringLiteral("0")}));
        QCOMPARE(rowTexts(categories, 1).at(6), QStringLiteral("1")); // Diaz's "x"

        QTableWidget* failing = overview->failingTable();
        QCOMPARE(failing->rowCount(), 1);
        QCOMPARE(rowTexts(failing, 0), (QStringList{QStringLiteral("Cole, Cy"), QStringLiteral("50"),
                                                    QStringLiteral("Homework (30 points)")}));
        QCOMPARE(TestUtil::child<QLabel>(overview, QStringLiteral("lblfailing"))->text(),
                 QStringLiteral("Below the &failing limit of 70: 1"));
        // Hovering a bar lists its students with their averages.
        QCOMPARE(overview->chart()->barText(8), QStringLiteral("80-89: 1 student\nDiaz, Di (82.5)"));
    }

    // An edit through the document's operation (as the Edit Grid makes it) and its Undo from the Edit menu
    // both show in the overview.
    void followsAnEditAndItsUndo() {
        ClassOverviewWindow* overview = open();
        ClassDocument& document = c_->w->session().classDocument();
        QVERIFY(document.setGrade(1, 1, 2, QStringLiteral("100"))); // Cole: 100/60 = 80
        QTRY_COMPARE(overview->failingTable()->rowCount(), 0);
        QCOMPARE(overview->statistics().bins[8].students, (QList<int>{2, 3}));

        TestUtil::child<QAction>(c_->w.get(), QStringLiteral("mnuundo"))->trigger();
        QTRY_COMPARE(overview->failingTable()->rowCount(), 1);
        QCOMPARE(overview->statistics().bins[5].students, QList<int>{2});
    }

    void followsTheStyleAndTheLimit() {
        ClassOverviewWindow* overview = open();
        // Rounded: Diaz's 82.5 is 83 in the grid and in the overview.
        TestUtil::child<QRadioButton>(c_->grid, QStringLiteral("Option2"))->click();
        QTRY_COMPARE(overview->chart()->barText(8), QStringLiteral("80-89: 1 student\nDiaz, Di (83)"));
        // A limit raised above Baker's 70 puts Baker on the failing list, below Cole's 50 in order.
        auto* spin = TestUtil::child<SpinButton>(c_->grid, QStringLiteral("spnfail"));
        for (int step = 0; step < 5; ++step)
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        QCOMPARE(c_->w->session().failLimit.display(), QStringLiteral("70.5"));
        QTRY_COMPARE(overview->failingTable()->rowCount(), 2);
        QCOMPARE(overview->failingTable()->item(0, 0)->text(), QStringLiteral("Cole, Cy"));
        QCOMPARE(overview->failingTable()->item(1, 0)->text(), QStringLiteral("Baker, Bo"));
    }

    void choosingAStudentShowsItInTheEditGrid() {
        ClassOverviewWindow* overview = open();
        HistogramChart* chart = overview->chart();
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->barRect(8).center());
        QCOMPARE(chart->chosenBar(), 8);
        QCOMPARE(listTexts(overview->barStudents()), QStringList{QStringLiteral("Diaz, Di (82.5)")});
        QListWidget* list = overview->barStudents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(c_->grid->studentList()->currentIndex(), 3);
        QCOMPARE(c_->grid->currentStudent, 3);

        // From the failing list, and by keyboard on the chart.
        QTableWidget* failing = overview->failingTable();
        QTest::mouseClick(failing->viewport(), Qt::LeftButton, {},
                          failing->visualItemRect(failing->item(0, 0)).center());
        QCOMPARE(c_->grid->studentList()->currentIndex(), 2);
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Left);
        QCOMPARE(chart->chosenBar(), 7);
        QCOMPARE(listTexts(list), QStringList{QStringLiteral("Baker, Bo (70)")});
    }

    // Another screen in front: the Edit Grid is not changed behind it, and the status bar says why.
    void aStudentChosenWhileAnotherScreenIsInFrontIsOnlyNamed() {
        ClassOverviewWindow* overview = open();
        QVERIFY(c_->clickReportTab());
        overview->chart()->chooseBar(8);
        QListWidget* list = overview->barStudents();
        emit list->itemActivated(list->item(0));
        QCOMPARE(c_->grid->currentStudent, 0);
        QVERIFY(c_->w->statusBar()->currentMessage().contains(QStringLiteral("Diaz, Di")));
    }

    void printsItsPage() {
        ClassOverviewWindow* overview = open();
        TestUtil::answerMessageBox(QMessageBox::Ok); // "Printer On?"
        TestUtil::child<QPushButton>(overview, QStringLiteral("cmdprint"))->click();
        Printer& printer = c_->w->printer();
        QVERIFY2(printer.ok(), qPrintable(printer.error()));
        QCOMPARE(printer.pageCount(), 1);
        QStringList lines;
        for (const QString& line : printer.pageLines(1))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        QCOMPARE(lines.value(0), QStringLiteral("Class Overview - period3"));
        QVERIFY(lines.value(1).endsWith(QStringLiteral("4 students")));
        QVERIFY(lines.contains(QStringLiteral("[histogram]")));
        QVERIFY(lines.contains(QStringLiteral("Homework 50% 66.25 62.5 40 100 0")));
        QVERIFY(lines.contains(QStringLiteral("Below the failing limit of 70")));
        QVERIFY(lines.contains(QStringLiteral("Cole, Cy 50 Homework (30 points)")));
        QVERIFY(QFileInfo(c_->pdfPath()).size() > 0);
    }

    // The chart in words for a screen reader, the chosen bar in its place; the window opens on the chart
    // and Tab follows reading order.
    void readByKeyboardAndScreenReader() {
        ClassOverviewWindow* overview = open();
        HistogramChart* chart = overview->chart();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Histogram of the grand averages"));
        const QString summary = face->text(QAccessible::Description);
        QVERIFY2(summary.contains(QStringLiteral("failing limit 70")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("80-89: 1")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("40-49: 0")), qPrintable(summary));

        overview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(overview));
        QCOMPARE(QApplication::focusWidget(), chart);
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(face->text(QAccessible::Description), chart->barText(ClassStatistics::BinCount - 1));

        QStringList order;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        const QStringList reading{"lstbar",   "tblcategories", "tblfailing",   "cmdpreview",
                                  "cmdprint", "cmdclose",      "chartaverages"};
        QCOMPARE(order, reading);
    }

private:
    ClassOverviewWindow* open() {
        c_->w->overviewItem()->trigger();
        ClassOverviewWindow* overview = c_->w->overviewWindow();
        if (overview && !QTest::qWaitForWindowExposed(overview))
            qWarning("the overview was not shown");
        return overview;
    }

    std::unique_ptr<ReportTest::OpenClass> c_;
};

QTEST_MAIN(TestClassOverview)
#include "tst_classoverview.moc"
