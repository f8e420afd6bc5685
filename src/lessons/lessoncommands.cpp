#include "lessons/lessoncommands.h"

// Lessons mode is not built yet; its commands do nothing.
void NewLessonPlan(MDI1&) {}
void OpenLessonFile(MDI1&) {}
void SaveLessonFile(MDI1&) {}
void SaveLessonFileAs(MDI1&) {}
void ShowLessonPrintDialog(MDI1&) {}
