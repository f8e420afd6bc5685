#pragma once

class MainWindow;

// The grades-mode file commands of the main window. Each reports its own failures.
void OpenGradeFile(MainWindow& main);
void SaveGradeFile(MainWindow& main);
void SaveGradeFileAs(MainWindow& main);
