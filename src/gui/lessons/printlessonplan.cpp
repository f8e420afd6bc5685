#include "gui/lessons/printlessonplan.h"

#include "core/lessons/lessondate.h"
#include "core/lessons/lessonplan.h"
#include "core/printing/lessonprintout.h"
#include "core/printing/printer.h"
#include "gui/common/screencontext.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/lessons/lessonprintrequest.h"
#include "gui/lessons/plantextbox.h"
#include "gui/platform/messages.h"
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

void printLessonPlan(const ScreenContext& context, LessonEditorScreen& editor, LessonPrintRequest& request) {
    if (!Messages::printerOn(context.host.dialogParent()))
        return;
    context.host.setBusy(true);

    LessonPrintout printout;
    printout.choice = request.choice;
    printout.shownDay = editor.shownDay();
    const auto date = LessonDate::parse(request.date);
    if (!date) {
        context.host.setBusy(false);
        Messages::fileError(context.host.dialogParent(), Messages::PrintFailed,
                            QStringLiteral("\"%1\" is not a date.").arg(request.date));
        return;
    }
    printout.date = *date;
    for (int p = 0; p < LessonPlan::PeriodCount; ++p)
        printout.periodNames << editor.periodCaption(p);
    for (int i = 0; i < LessonPlan::TextCount; ++i) {
        const int day = i / LessonPlan::PeriodCount;
        const bool printed = printout.choice == LessonPrintout::FullWeek || day == printout.shownDay;
        printout.boxLines << (printed ? displayedLines(editor.textBox(i)) : QStringList());
    }

    Printer& printer = context.printer;
    QDate lastDate;
    const bool printed = printout.print(printer, lastDate);
    // The typed date moves on with the pages of a full week.
    if (printout.choice == LessonPrintout::FullWeek)
        request.date = LessonDate::shortDate(lastDate);
    context.host.setBusy(false);
    if (!printed)
        Messages::fileError(context.host.dialogParent(), Messages::PrintFailed, printer.error());
}
