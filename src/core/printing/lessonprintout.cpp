/*
 * Prints a lesson plan for one day or a whole week through a Printer. The title and margin are set
 * before the first output, then printDay fills one page per day while print moves the heading date
 * on between pages. For a full week the starting date has to be the Monday, as day 0 is.
 */
#include "core/printing/lessonprintout.h"

#include "core/lessons/lessondate.h"
#include "core/lessons/lessonplan.h"
#include "core/printing/printer.h"

namespace {
constexpr int HeadingColumn = 20;
}

void LessonPrintout::setBodyFont(Printer& printer) {
    printer.setFontName(QStringLiteral("times new roman"));
    printer.setFontSize(11);
    printer.setFontBold(false);
}

bool LessonPrintout::print(Printer& printer, QDate& lastDate) const {
    QDate heading = date;
    lastDate = heading;
    // "Lesson plan - Week of Monday 12/14/2026" or "Lesson plan - Wednesday 12/16/2026".
    printer.setDocumentTitle(QStringLiteral("Lesson plan - ") +
                             (choice == CurrentDay ? QString() : QStringLiteral("Week of ")) +
                             LessonDate::heading(heading));
    printer.setScaleMode(5);
    // Shifts the output right: a position of 0 is drawn 0.75 inches from the page's left edge.
    printer.setScaleLeft(-0.75);
    printer.print(); // in whatever font the printer has at this moment
    setBodyFont(printer);
    if (choice == CurrentDay) {
        printDay(printer, shownDay, heading);
    } else {
        for (int day = 0; day < LessonPlan::DayCount && printer.ok(); ++day) {
            printDay(printer, day, heading);
            if (day < LessonPlan::DayCount - 1) {
                printer.newPage();
                printer.print();
                setBodyFont(printer);
                heading = heading.addDays(1);
                lastDate = heading;
            }
        }
    }
    // Calling endDoc would clear the printer's failed state, so a failed printout returns before
    // it. Finishing can fail as well, hence the second check.
    if (!printer.ok())
        return false;
    printer.endDoc();
    return printer.ok();
}

void LessonPrintout::printDay(Printer& printer, int day, QDate date) const {
    printer.print();
    printer.print(
        {Printer::Tab{HeadingColumn}, QStringLiteral("Lesson Plan for ") + LessonDate::heading(date)});
    printer.print();
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        printer.setFontBold(true);
        printer.print({periodNames.value(p)});
        printer.setFontBold(false);
        // A missing box counts as one empty line, which still takes its height on the page.
        const QStringList lines = boxLines.value(LessonPlan::textIndex(day, p), QStringList{QString()});
        for (const QString& line : lines)
            printer.print({line});
        printer.print();
    }
}
