#pragma once

class MDI1;

// The grades-mode file commands of the main window. Each reports its own failures.
void OpenGradeFile(MDI1& main);
void SaveGradeFile(MDI1& main);
void SaveGradeFileAs(MDI1& main);
