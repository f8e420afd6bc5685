/*
 * Turns a student's average into lines kept apart from the box's own text, so that wholeText() and
 * categoryText() answer for the latest student even while the box is hidden and its text is
 * behind.
 */
#include "gui/common/breakdownpanel.h"

#include "core/grades/gradebook.h"

BreakdownPanel::BreakdownPanel(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Must follow setReadOnly(), which sets these flags itself and would undo the choice.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setAccessibleName(QStringLiteral("How the average is made"));
}

void BreakdownPanel::showStudent(const Gradebook& book, int student, int averageStyle) {
    const bool known = book.isFullShape() && student >= 0 && student < book.studentCount;
    breakdown_ = known ? averageBreakdown(book, student, averageStyle) : AverageBreakdown();
    const QStringList lines = known ? breakdownLines(breakdown_, book) : QStringList();
    // Setting equal text again would drop the selection and scroll back to the top.
    if (lines == lines_)
        return;
    lines_ = lines;
    textBehind_ = true;
    if (isVisible())
        showLines();
}

void BreakdownPanel::showEvent(QShowEvent* event) {
    if (textBehind_)
        showLines();
    QPlainTextEdit::showEvent(event);
}

void BreakdownPanel::showLines() {
    textBehind_ = false;
    setPlainText(lines_.join(QChar(10)));
}

QString BreakdownPanel::wholeText() const {
    return lines_.join(QChar(10));
}

QString BreakdownPanel::categoryText(int category) const {
    if (lines_.isEmpty())
        return {};
    // Line i words entry i of the breakdown: two entries give three lines, and the last, the grand
    // average, is never reached here.
    for (qsizetype i = 0; i < breakdown_.categories.size() && i < lines_.size(); ++i)
        if (breakdown_.categories[i].category == category)
            return lines_[i];
    // Categories without weight and grades are left out of the breakdown: they add nothing.
    return Gradebook::fixedCategoryNames().value(category) +
           QStringLiteral(": no weight and no grades; adds 0");
}
