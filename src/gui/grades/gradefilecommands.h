#pragma once

class MainWindow;

// The grades-mode file commands of the main window. Each reports its own failures.
void openGradeFile(MainWindow& main);
void saveGradeFile(MainWindow& main);
void saveGradeFileAs(MainWindow& main);
