#pragma once

struct LessonPrintRequest;
struct ScreenContext;
class LessonEditorScreen;

// Prints the plan as the Print dialog chose it: after the "Printer On?" question, a full week on five pages
// or the editor's shown day on one page, each plan text in the lines its box shows. After a full week the
// request's date has moved on to the date of the last page. A printer failure is reported as
// "Unable to PRINT this file. " and the reason.
void printLessonPlan(const ScreenContext& context, LessonEditorScreen& editor, LessonPrintRequest& request);

// Shows the pages that printLessonPlan() would put out for request in the print preview; true when the
// teacher chose Print there. A request whose date is not a date is reported as printLessonPlan() does.
bool previewLessonPlan(const ScreenContext& context, LessonEditorScreen& editor,
                       const LessonPrintRequest& request);
