#pragma once

class MainWindow;

// Shows the Edit Grid for the class in the gradebook, on its first student.
void showEditGrid(MainWindow& main);
