#pragma once

// Classes for the core grade tests, written as short texts instead of cell-by-cell set-up.

#include "core/grades/gradebook.h"

#include <QStringList>

namespace ClassText {

// A cell as a file would hold it: "_" empty, "#85" the number 85, anything else a text.
inline ValueCell cell(const QString& item) {
    if (item == u"_")
        return ValueCell();
    if (item.startsWith(u'#'))
        return ValueCell(item.mid(1).toDouble());
    return ValueCell(item);
}

// A class from its weights in category order ("40;60;0") and one line of grades per student in the same
// order, categories split by ';' and grades by ',' ("90,x;80"). A category's grade count is the longest
// list any student has; a student with a shorter list has empty grades at the end.
inline Gradebook makeClass(const QString& weights, const QStringList& students) {
    Gradebook book;
    book.giveFullShape();
    book.studentCount = static_cast<std::int16_t>(students.size());
    const QStringList weightItems = weights.split(u';');
    for (int c = 1; c <= weightItems.size(); ++c)
        book.weights[c] = cell(weightItems[c - 1]);
    for (int s = 0; s < students.size(); ++s) {
        book.studentNames[s] = QStringLiteral("Student %1").arg(s);
        const QStringList categories = students[s].split(u';');
        for (int c = 1; c <= categories.size(); ++c) {
            const QStringList grades =
                categories[c - 1].isEmpty() ? QStringList() : categories[c - 1].split(u',');
            for (int g = 1; g <= grades.size(); ++g)
                book.grades(g, c, s) = cell(grades[g - 1]);
            const int count = static_cast<int>(grades.size());
            if (count > book.gradeCounts[c].numericValue())
                book.gradeCounts[c] = ValueCell(count);
        }
    }
    return book;
}

} // namespace ClassText
