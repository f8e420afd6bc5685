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

bool LessonPrintout::Print(Printer& printer, QDate& lastDate) const {
    QDate heading = date;
    lastDate = heading;
    printer.setScaleMode(5);
    printer.setScaleLeft(-0.75);
    printer.Print(); // in whatever font the printer has at this moment
    setBodyFont(printer);
    if (choice == CurrentDay) {
        printDay(printer, shownDay, heading);
    } else {
        for (int day = 0; day < LessonPlan::DayCount && printer.ok(); ++day) {
            printDay(printer, day, heading);
            if (day < LessonPlan::DayCount - 1) {
                printer.NewPage();
                printer.Print();
                setBodyFont(printer);
                heading = heading.addDays(1);
                lastDate = heading;
            }
        }
    }
    if (!printer.ok())
        return false;
    printer.EndDoc();
    return printer.ok();
}

void LessonPrintout::printDay(Printer& printer, int day, QDate date) const {
    printer.Print();
    printer.Print(
        {Printer::Tab{HeadingColumn}, QStringLiteral("Lesson Plan for ") + LessonDate::Heading(date)});
    printer.Print();
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        printer.setFontBold(true);
        printer.Print({periodNames.value(p)});
        printer.setFontBold(false);
        const QStringList lines = boxLines.value(LessonPlan::TextIndex(day, p), QStringList{QString()});
        for (const QString& line : lines)
            printer.Print({line});
        printer.Print();
    }
}
