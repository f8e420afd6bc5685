// Measures opening files with the longest texts the readers take: a plan with a text of 1 MB and a class
// with a student name of 10 MB, from the file's bytes to the shown, painted screen. Run it to see the
// numbers; it asserts nothing about time.
#include "core/grades/gradefile.h"
#include "core/lessons/planfile.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgrid.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "testutil.h"

#include <QTest>

namespace {

// Words of ordinary length with their blanks, as much as length characters.
QByteArray words(qsizetype length) {
    static const QByteArray sentence = "The class reads chapter four and answers the questions at its end. ";
    QByteArray text;
    text.reserve(length);
    while (text.size() < length)
        text += sentence;
    text.truncate(length);
    return text;
}

} // namespace

class BenchLongTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void openPlanWithAOneMegabyteText() {
        QByteArray bytes = Fixtures::defaultPlanBytes();
        bytes.replace(bytes.indexOf("\"\"\r\n"), 2, "\"" + words(1024 * 1024) + "\""); // Monday, period 1
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QBENCHMARK {
            w.screens().closeAll();
            QString error;
            QVERIFY2(readLessonRecords(bytes, w.plan(), error), qPrintable(error));
            showLessonEditor(w)->fillFromPlan();
            QApplication::processEvents();
        }
        QCOMPARE(w.plan().planTexts.at(0).size(), 1024 * 1024);
    }

    void openClassWithATenMegabyteName() {
        QByteArray bytes = Fixtures::readFixture(QStringLiteral("two-students.grd"));
        bytes.replace("Student B", words(10 * 1024 * 1024));
        MainWindow w;
        w.commandGradesMode();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QBENCHMARK {
            w.screens().closeAll();
            QString error;
            QVERIFY2(readGradeRecords(bytes, w.book(), error), qPrintable(error));
            w.enterDocumentOpenState();
            showEditGrid(w);
            QApplication::processEvents();
        }
        QCOMPARE(w.book().studentNames[1].size(), 10 * 1024 * 1024);
    }
};

QTEST_MAIN(BenchLongTexts)
#include "bench_longtexts.moc"
