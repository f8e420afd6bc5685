// How long the Grade Report screen takes to open over the largest class: the tab click (averages
// computed, the screen built, loaded and activated) and the screen drawn once. Each round closes the
// screen again, so the figure covers opening and closing.

#include "reporttesthelp.h"

#include <QLabel>

using namespace ReportTest;

class BenchGradeReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void openLargestClass() {
        OpenClass c;
        QVERIFY(c.open(QStringLiteral("largest.grd"), QStringLiteral("largest-class.grd")));
        QBENCHMARK {
            GradeReportScreen* screen = c.clickReportTab();
            QVERIFY(screen);
            screen->grab(); // one frame drawn
            c.w->commandClose();
        }
        QCOMPARE(c.w->session().activeMode, Session::Grades);
    }
};

QTEST_MAIN(BenchGradeReport)
#include "bench_gradereport.moc"
