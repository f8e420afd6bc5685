#pragma once

class MainWindow;
class LessonEditorScreen;

// Prints the plan as the Print dialog chose it (PrintChoice, LessonPrintDate): after the "Printer On?"
// question, a full week on five pages or the editor's shown day on one page, each plan text in the lines
// its box shows. A printer failure is reported as "Unable to PRINT this file. " and the reason.
void printLessonPlan(MainWindow& main, LessonEditorScreen& editor);
