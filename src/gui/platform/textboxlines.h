#pragma once

#include <QString>

class QPlainTextEdit;

// The lines of a multi-line text box exactly as the box wraps and shows them.

// The number of lines the box shows (at least 1, also for an empty box).
int textBoxLineCount(QPlainTextEdit* box);

// Line index of the box, counted from 0, without its line break and cut to 120 characters.
QString textBoxLine(QPlainTextEdit* box, int index);
