#pragma once

struct ScreenContext;

// Shows the Edit Grid for the class in the session, on its first student.
void showEditGrid(const ScreenContext& context);
