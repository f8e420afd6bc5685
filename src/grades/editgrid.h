#pragma once

class MDI1;

// Shows the Edit Grid for the class in the gradebook, on its first student.
void ShowEditGrid(MDI1& main);
