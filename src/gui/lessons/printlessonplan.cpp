#include "gui/lessons/printlessonplan.h"

#include "gui/app/mainwindow.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "core/lessons/lessondate.h"
#include "core/printing/lessonprintout.h"
#include "gui/lessons/plantextbox.h"
#include "gui/platform/messages.h"
#include "core/printing/printer.h"
#include "gui/platform/textboxlines.h"

#include <QPushButton>

namespace {

QStringList displayedLines(PlanTextBox* box) {
    QStringList lines;
    const int count = TextBoxLineCount(box);
    for (int n = 0; n < count; ++n)
        lines << TextBoxLine(box, n);
    return lines;
}

} // namespace

void PrintLessonPlan(MainWindow& main, LessonEditorScreen& editor) {
    if (!Messages::PrinterOn(&main))
        return;
    main.SetHourglass(true);
    AppState& state = main.state();

    LessonPrintout printout;
    printout.choice = state.PrintChoice == LessonPrintout::CurrentDay ? LessonPrintout::CurrentDay
                                                                      : LessonPrintout::FullWeek;
    printout.shownDay = editor.shownDay();
    const auto date = LessonDate::Parse(state.LessonPrintDate);
    if (!date) {
        main.SetHourglass(false);
        Messages::FileError(&main, Messages::PrintFailed,
                            QStringLiteral("\"%1\" is not a date.").arg(state.LessonPrintDate));
        return;
    }
    printout.date = *date;
    for (int p = 0; p < 7; ++p)
        printout.periodNames << editor.PeriodCaption(p);
    for (int i = 0; i < 35; ++i) {
        const int day = i / 7;
        const bool printed = printout.choice == LessonPrintout::FullWeek || day == printout.shownDay;
        printout.boxLines << (printed ? displayedLines(editor.textBox(i)) : QStringList());
    }

    Printer& printer = main.printer();
    QDate lastDate;
    const bool printed = printout.Print(printer, lastDate);
    // The typed date moves on with the pages of a full week.
    if (printout.choice == LessonPrintout::FullWeek)
        state.LessonPrintDate = LessonDate::Short(lastDate);
    main.SetHourglass(false);
    if (!printed)
        Messages::FileError(&main, Messages::PrintFailed, printer.error());
}
