// Measures the work behind the screens for the largest class the program allows: 45 students with 45
// grades in each of the eleven categories. Run it to see the numbers; it asserts nothing about time.
#include "core/grades/averages.h"
#include "core/grades/gradefile.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgrid.h"
#include "gui/grades/editgridscreen.h"
#include "testutil.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

void fillLargestClass(Gradebook& book) {
    book.giveFullShape();
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        book.weights[c] = ValueCell(QString::number(c % 3 == 0 ? 0 : 10));
        book.gradeCounts[c] = ValueCell(Gradebook::MaxGrades);
    }
    book.studentCount = Gradebook::MaxStudents;
    for (int s = 0; s < Gradebook::MaxStudents; ++s) {
        book.studentNames[s] = QStringLiteral("Student %1").arg(s + 1, 2, 10, QLatin1Char('0'));
        for (int c = 1; c <= Gradebook::CategoryCount; ++c)
            for (int g = 1; g <= Gradebook::MaxGrades; ++g)
                book.grades(g, c, s) = (g + s) % 17 == 0
                                           ? ValueCell(QStringLiteral("x"))
                                           : ValueCell(QString::number(50 + (g * 7 + s * 3) % 50));
    }
}

} // namespace

class BenchLargestClass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void readGradeFile() {
        Gradebook book;
        fillLargestClass(book);
        QByteArray bytes;
        QString error;
        QVERIFY(writeGradeRecords(book, bytes, error));
        QBENCHMARK {
            Gradebook read;
            QVERIFY(readGradeRecords(bytes, read, error));
        }
    }

    void writeGradeFile() {
        Gradebook book;
        fillLargestClass(book);
        QByteArray bytes;
        QString error;
        QBENCHMARK {
            QVERIFY(writeGradeRecords(book, bytes, error));
        }
    }

    void computeAverages() {
        Gradebook book;
        fillLargestClass(book);
        QBENCHMARK {
            ::computeAverages(book, DecimalStyle);
        }
    }

    void showEditGrid() {
        MainWindow w;
        w.commandGradesMode();
        fillLargestClass(w.session().book);
        w.enterDocumentOpenState();
        QBENCHMARK {
            w.screens().closeAll();
            ::showEditGrid(w.context());
        }
    }

    void nextStudentOnTheEditGrid() {
        MainWindow w;
        w.commandGradesMode();
        fillLargestClass(w.session().book);
        w.enterDocumentOpenState();
        ::showEditGrid(w.context());
        auto* grid = w.screens().find<EditGridScreen>();
        QVERIFY(grid);
        auto* next = grid->findChild<QPushButton*>(QStringLiteral("cmdnextstudent"));
        QVERIFY(next);
        QBENCHMARK {
            next->click();
        }
    }
};

QTEST_MAIN(BenchLargestClass)
#include "bench_largestclass.moc"
