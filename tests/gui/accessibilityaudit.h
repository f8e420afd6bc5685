#pragma once

// Checks one shown window for what keyboard, screen reader and palette users need, and lists every problem
// found as a line naming the control ("QPushButton cmdok: ..."), so that a failure shows them all at once:
// - names and roles: every control the Tab key can reach has an accessible name of its own (not its group
//   box's title, not its current value) and a role fitting its kind;
// - Tab order: Tab from the focused control visits every such control once and comes back, never lands on a
//   hidden control or outside the window, leaves every multi-line box, goes in reading order, and Shift+Tab
//   walks the same way back;
// - focus: the window opens with the focus on its first control;
// - contrast: every visible text of an enabled control reaches 4.5 : 1 against the background it is drawn on,
//   judged on the window as drawn.
// The checks work on the top-level window (the Tab cycle of a working screen runs through the main window)
// and look at the controls inside scope (a working screen, or the whole window).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemView;
class QWidget;

namespace AccessibilityAudit {

struct Options {
    // The part of the window whose controls are checked; the whole window when null.
    QWidget* scope = nullptr;
    // The control the focus must be on when the window opens; when null, the first control of scope in
    // reading order.
    QWidget* first = nullptr;
    // When set, the expected Tab order (object names of the controls of scope); replaces the reading-order
    // rule for windows laid out in a way it cannot judge.
    QStringList tabOrder;
};

// A control's description in problem lines: class and object name.
QString describe(const QWidget* w);

// The visible, enabled controls of window that Tab can reach, as their composite controls (a spin box
// rather than its line edit), in no particular order.
QList<QWidget*> tabStops(QWidget* window);
// The composite control w belongs to: a spin box or combo box for its inner line edit, else w.
QWidget* controlOf(QWidget* w);
// The name a screen reader speaks for w, and the text of the label Qt reports as labelling it.
QString spokenName(QWidget* w);

QStringList nameAndRoleProblems(QWidget* window, const Options& options = {});
QStringList initialFocusProblems(QWidget* window, const Options& options = {});
QStringList tabOrderProblems(QWidget* window, const Options& options = {});
QStringList contrastProblems(QWidget* window, const Options& options = {});

// The cells of a grid speak what they are: for the cells asked for, the accessible name of the cell must
// contain every text expected(row, column) gives (an empty list skips the cell).
QStringList cellNameProblems(QAbstractItemView* view,
                             const std::function<QStringList(int row, int column)>& expected);

// All four checks, the window activated first: names, roles and contrast in the whole window, the focus at
// opening and the Tab order with the given options.
QStringList audit(QWidget* window, const Options& options = {});

} // namespace AccessibilityAudit
