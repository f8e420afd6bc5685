#pragma once

#include "core/grades/classstatistics.h"

#include <QDate>
#include <QString>

class Gradebook;
class Printer;

// The class overview on one page: the heading "Class Overview - CLASS" with the date, the histogram of the
// students' averages with the failing limit, a table of the weighted categories (weight, mean, median,
// lowest, highest, grades marked "x" or "d") and the students below the failing limit, lowest first, each
// with the category that cost the most points. The figures are those the overview window shows.
class ClassOverviewPrintout {
public:
    ClassOverviewPrintout(const Gradebook& book, const ClassStatistics& statistics, double failLimit,
                          const QString& className, QDate date);

    // Prints through printer and ends the document; false, with errorString() saying why, on failure.
    bool print(Printer& printer);
    QString errorString() const { return error_; }

private:
    void printCategories(Printer& printer) const;
    void printFailing(Printer& printer) const;

    const Gradebook& book_;
    const ClassStatistics& statistics_;
    double failLimit_;
    QString className_;
    QDate date_;
    QString error_;
};
