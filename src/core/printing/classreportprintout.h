#pragma once

#include "core/printing/printer.h"

#include <QDate>
#include <QList>
#include <QString>

class Gradebook;

// The class grade reports, in 12-point Times New Roman under a heading that names the class and the date
// (mm-dd-yyyy):
// - grand averages: one row per student, name and average, in stored order or in name order (letter case
//   ignored); a 41st row and those after it go to a second page under the heading again;
// - all information: one block per student (name and average, then each category of weight above 0 with
//   its weight and its grades, ten grades a line); the number of blocks a page holds follows from the
//   block's line count, the same for every student of a class; a block that does not fit below what a
//   page already holds continues on the next page under the heading, broken between its categories so
//   that no page holds a single line of it;
// - one student's block alone.
// The averages are printed as the class holds them, so the caller computes them first. Value cells print
// as the printer prints them: a text as it is, a number with a blank before and after it.
class ClassReportPrintout {
public:
    ClassReportPrintout(const Gradebook& book, const QString& className, QDate date);
    // The printout keeps a reference to the class: a temporary class would be gone before it prints.
    ClassReportPrintout(Gradebook&& book, const QString& className, QDate date) = delete;

    // Each prints through printer and ends the document. They return false when the printout failed;
    // errorString() then says why and the printout stopped at the failing step.
    bool printGrandAverages(Printer& printer);
    bool printGrandAveragesSorted(Printer& printer);
    bool printAllGrades(Printer& printer);
    bool printStudentGrades(Printer& printer, int student); // fails, printing nothing, without that student

    QString errorString() const { return error_; }

private:
    struct BlockLine {
        QList<Printer::Item> items;
        bool bold = false;
    };
    using BlockPart = QList<BlockLine>;

    // The number of student blocks a page of all information holds for blocks of the given line count:
    // 50 lines shared out, rounded with halves to the even neighbour, at least 1.
    static int blocksPerPage(int blockLines);
    int studentCount() const;
    QList<int> nameOrder() const;
    QString dateText() const;
    QString title(const QString& kind) const;
    void startFrame(Printer& printer);
    bool finish(Printer& printer);
    bool printAverageRows(Printer& printer, const QList<int>& order);
    void printAveragesHeader(Printer& printer) const;
    void printGradesHeading(Printer& printer, bool pageNumber) const;
    void startPage(Printer& printer);
    QList<BlockPart> blockParts(int student) const;
    static bool breaksBefore(const Printer& printer, const QList<BlockPart>& parts, int i);
    int printStudentBlock(Printer& printer, int student, bool paged);
    static void setBodyFont(Printer& printer);

    const Gradebook& book_;
    QString className_;
    QDate date_;
    QString error_;
    int pageBodyLines_ = 0; // the lines a page of all information holds below its heading
};
