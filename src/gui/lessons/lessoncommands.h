#pragma once

class MainWindow;

// The lessons-mode document commands of the main window. Each reports its own failures.
void newLessonPlan(MainWindow& main);
void openLessonFile(MainWindow& main);
void saveLessonFile(MainWindow& main);
void saveLessonFileAs(MainWindow& main);
// Print in lessons mode: shows the lesson plan Print dialog.
void showLessonPrintDialog(MainWindow& main);

// For the New dialogs. Reads the seven period names of a plan file that the user chooses into a blank
// plan; true when they were read. A cancelled chooser leaves "Cancel was selected." in DialogOutcome
// (otherwise it is empty); any other failure has been reported. On failure the plan is emptied.
bool extractPeriodList(MainWindow& main);
// Whether a new plan may still be made: lessons mode and no document open (a New dialog is modeless,
// so a plan may have been opened or the mode changed while it waited).
bool lessonDocumentMayStart(MainWindow& main);
// Ends a New: the document-open state and the editor on the new plan, whose texts are all empty.
void finishNewLessonPlan(MainWindow& main);
