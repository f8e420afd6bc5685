#pragma once

#include "core/records/valuecell.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// The open class: eleven weighted grade categories, up to 45 students and up to 45 grades per category.
// Categories and grade numbers count from 1, students from 0. The arrays have two shapes: the full shape
// (every slot present, every cell empty) that an operation gives before filling the class, and the emptied
// shape (a single empty slot 0) while no class is open.
class Gradebook {
public:
    static constexpr int CategoryCount = 11;
    static constexpr int MaxStudents = 45;
    static constexpr int MaxGrades = 45;

    // The fixed names of categories 1 to 11; index 0 is empty.
    static const QStringList& fixedCategoryNames();

    QStringList categoryNames;          // 0..11, names in 1..11
    std::vector<ValueCell> weights;     // 0..11, weight in percent of category c
    std::vector<ValueCell> gradeCounts; // 0..11, grades given in category c (0 to 45)
    std::int16_t studentCount = 0;
    QStringList studentNames;        // 0..45, students in list order
    std::vector<ValueCell> averages; // 0..45, styled averages; never stored in the file

    Gradebook() { makeEmpty(); }

    // Grade number g (1..45) of category c (1..11) for student s (0..44).
    ValueCell& grades(int g, int c, int s);
    const ValueCell& grades(int g, int c, int s) const;

    // Every slot present and empty; the student count is left as it is.
    void giveFullShape();
    // Gives the emptied shape, with no students: what is left after Close or a refused open.
    void makeEmpty();
    bool isFullShape() const { return weights.size() == CategoryCount + 1; }

    // The grade count of category c as a loop bound: its value taken as a whole number; never more than
    // the 45 slots that exist, and 0 for a count of 0 or below.
    int gradeCountBound(int c) const;

    // The sum of the weights of categories 1 to 11, each by its numeric value.
    double weightTotal() const;

private:
    static std::size_t gradeIndex(int g, int c, int s);
    bool gradeInRange(int g, int c, int s) const;

    std::vector<ValueCell> grades_; // 46 x 12 x 46 cells in full shape, one cell when emptied
    std::size_t touchedEnd_ = 0;    // no cell from here on was handed out for writing since the last reset
    ValueCell scratch_;             // answers out-of-range reads instead of running past the array
};
