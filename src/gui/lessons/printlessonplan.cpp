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
    const int count = textBoxLineCount(box);
    for (int n = 0; n < count; ++n)
        lines << textBoxLine(box, n);
    return lines;
}

} // namespace

void printLessonPlan(MainWindow& main, LessonEditorScreen& editor) {
    if (!Messages::printerOn(&main))
        return;
    main.setHourglass(true);
    AppState& state = main.state();

    LessonPrintout printout;
    printout.choice = state.printChoice == LessonPrintout::CurrentDay ? LessonPrintout::CurrentDay
                                                                      : LessonPrintout::FullWeek;
    printout.shownDay = editor.shownDay();
    const auto date = LessonDate::parse(state.lessonPrintDate);
    if (!date) {
        main.setHourglass(false);
        Messages::fileError(&main, Messages::PrintFailed,
                            QStringLiteral("\"%1\" is not a date.").arg(state.lessonPrintDate));
        return;
    }
    printout.date = *date;
    for (int p = 0; p < 7; ++p)
        printout.periodNames << editor.periodCaption(p);
    for (int i = 0; i < 35; ++i) {
        const int day = i / 7;
        const bool printed = printout.choice == LessonPrintout::FullWeek || day == printout.shownDay;
        printout.boxLines << (printed ? displayedLines(editor.textBox(i)) : QStringList());
    }

    Printer& printer = main.printer();
    QDate lastDate;
    const bool printed = printout.print(printer, lastDate);
    // The typed date moves on with the pages of a full week.
    if (printout.choice == LessonPrintout::FullWeek)
        state.lessonPrintDate = LessonDate::shortDate(lastDate);
    main.setHourglass(false);
    if (!printed)
        Messages::fileError(&main, Messages::PrintFailed, printer.error());
}
