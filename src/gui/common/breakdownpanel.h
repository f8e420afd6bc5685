#pragma once

#include "core/grades/averagebreakdown.h"

#include <QPlainTextEdit>
#include <QStringList>

// A small read-only box that tells how one student's grand average is made: a paragraph for each
// category that has a weight or grades (the grades that count, those left out, the category average, its
// weight and what it adds), then the grand average in the chosen style, exactly as the screens show it.
// The box takes the focus from the keyboard, so that the text can be read by a screen reader, selected and
// copied; Tab leaves it again, and a text longer than the box scrolls. It also words the tooltips of the
// averages it explains. Showing the same breakdown again leaves the box as it is, scroll position included.
// A hidden box lays out its text only when it is shown: the Edit Grid keeps it hidden until asked, and
// laying out a breakdown for every student shown would hold up each of them.
class BreakdownPanel : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit BreakdownPanel(QWidget* parent = nullptr);

    // Shows the breakdown of student's average, styled in averageStyle; an empty box when the class has
    // no such student.
    void showStudent(const Gradebook& book, int student, int averageStyle);

    // The lines shown, the grand average last; none when the box is empty.
    QStringList lines() const { return lines_; }
    // The whole breakdown in lines, for the grand average's tooltip.
    QString wholeText() const;
    // What category c (1..CategoryCount) adds to the grand average, for its average's tooltip.
    QString categoryText(int category) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showLines();
    AverageBreakdown breakdown_;
    QStringList lines_;
    bool textBehind_ = false; // the box still shows lines older than lines_
};
