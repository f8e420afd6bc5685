#include "grades/editgrid.h"

// The Edit Grid is not built yet.
void ShowEditGrid(MDI1&) {}
