#pragma once

class MDI1;

// The lessons-mode document commands of the main window. Each reports its own failures.
void NewLessonPlan(MDI1& main);
void OpenLessonFile(MDI1& main);
void SaveLessonFile(MDI1& main);
void SaveLessonFileAs(MDI1& main);
// Print in lessons mode: shows the lesson plan Print dialog.
void ShowLessonPrintDialog(MDI1& main);
