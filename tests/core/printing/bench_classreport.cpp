// Measures the All Information printout of the largest class the program allows: 45 students with 45
// grades in each of the eleven categories, every category weighted, laid out and written to a PDF file.
// Run it to see the numbers; it asserts nothing about time.
#include "core/grades/averages.h"
#include "core/grades/gradebook.h"
#include "core/printing/classreportprintout.h"
#include "core/printing/printer.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

void fillLargestClass(Gradebook& book) {
    book.giveFullShape();
    book.categoryNames = Gradebook::fixedCategoryNames();
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        book.weights[c] = ValueCell(QStringLiteral("9"));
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
    computeAverages(book, DecimalStyle);
}

} // namespace

class BenchClassReport : public QObject {
    Q_OBJECT
private slots:
    void allInformationOfTheLargestClass() {
        QTemporaryDir dir;
        Gradebook book;
        fillLargestClass(book);
        Printer printer;
        printer.setPdfPath(dir.filePath(QStringLiteral("all.pdf")));
        QBENCHMARK {
            ClassReportPrintout report(book, QStringLiteral("period3"), QDate(1998, 3, 2));
            QVERIFY2(report.printAllGrades(printer), qPrintable(report.errorString()));
        }
        // The last line: the last ten grades of the last student's last category.
        QVERIFY(printer.records().constLast().text.endsWith(QStringLiteral("  x  76  83  90  97")));
    }
};

QTEST_MAIN(BenchClassReport)
#include "bench_classreport.moc"
