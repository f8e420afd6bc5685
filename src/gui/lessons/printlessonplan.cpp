/*
 * Turns the editor's plan boxes into a LessonPrintout and sends it to the printer or to the
 * preview window. Printing and preview build the printout through the same helper, so they take
 * the date, captions and box lines in the same way and report a bad date in the same words. The
 * editor is read in full before drawing starts. Only printing writes to the request; the preview
 * leaves it alone.
 */
#include "gui/lessons/printlessonplan.h"

#include "core/lessons/lessondate.h"
#include "core/lessons/lessonplan.h"
#include "core/printing/lessonprintout.h"
#include "core/printing/printer.h"
#include "gui/common/printpreviewwindow.h"
#include "gui/common/screencontext.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/lessons/lessonprintrequest.h"
#include "gui/lessons/plantextbox.h"
#include "gui/platform/messages.h"
#include "gui/platform/textboxlines.h"

#include <QPushButton>
#include <optional>

namespace {

QStringList displayedLines(PlanTextBox* box) {
    QStringList lines;
    const int count = textBoxLineCount(box);
    for (int n = 0; n < count; ++n)
        lines << textBoxLine(box, n);
    return lines;
}

// The printout the request asks for, with the editor's captions and box lines; nullopt, with error
// saying why, when the request's date is not a date.
std::optional<LessonPrintout> lessonPrintout(LessonEditorScreen& editor, const LessonPrintRequest& request,
                                             QString& error) {
    const auto date = LessonDate::parse(request.date);
    if (!date) {
        error = QStringLiteral("\"%1\" is not a date.").arg(request.date);
        return std::nullopt;
    }
    LessonPrintout printout;
    printout.choice = request.choice;
    printout.shownDay = editor.shownDay();
    printout.date = *date;
    for (int p = 0; p < LessonPlan::PeriodCount; ++p)
        printout.periodNames << editor.periodCaption(p);
    for (int i = 0; i < LessonPlan::TextCount; ++i) {
        // The boxes run day by day: with seven periods to a day, box 16 gives 16 / 7 = 2, which is
        // Wednesday.
        const int day = i / LessonPlan::PeriodCount;
        const bool printed = printout.choice == LessonPrintout::FullWeek || day == printout.shownDay;
        // A day that is not printed still adds an empty list, so entry i of boxLines stays the
        // text of box i.
        printout.boxLines << (printed ? displayedLines(editor.textBox(i)) : QStringList());
    }
    return printout;
}

} // namespace

void printLessonPlan(const ScreenContext& context, LessonEditorScreen& editor, LessonPrintRequest& request) {
    if (!Messages::printerOn(context.host.dialogParent()))
        return;
    // Set only once the printer question is answered. From here each way out must clear it again,
    // and does so before an error message opens.
    context.host.setBusy(true);
    QString error;
    const std::optional<LessonPrintout> printout = lessonPrintout(editor, request, error);
    if (!printout) {
        context.host.setBusy(false);
        Messages::fileError(context.host.dialogParent(), Messages::PrintFailed, error);
        return;
    }
    Printer& printer = context.printer;
    QDate lastDate;
    const bool printed = printout->print(printer, lastDate);
    // The typed date moves on with the pages of a full week.
    if (printout->choice == LessonPrintout::FullWeek)
        request.date = LessonDate::shortDate(lastDate);
    context.host.setBusy(false);
    if (!printed)
        Messages::fileError(context.host.dialogParent(), Messages::PrintFailed, printer.error());
}

bool previewLessonPlan(const ScreenContext& context, LessonEditorScreen& editor,
                       const LessonPrintRequest& request) {
    QString error;
    const std::optional<LessonPrintout> printout = lessonPrintout(editor, request, error);
    if (!printout) {
        Messages::fileError(context.host.dialogParent(), Messages::PrintFailed, error);
        return false;
    }
    // The printout is held by reference, so this lambda must not be kept beyond the function. The
    // last date is dropped here, as a preview does not move the request's date on.
    const auto draw = [&printout](Printer& printer, QString& drawError) {
        QDate lastDate;
        const bool printed = printout->print(printer, lastDate);
        drawError = printer.error();
        return printed;
    };
    return PrintPreviewWindow::run(context, draw) == PrintPreviewWindow::PrintChosen;
}
