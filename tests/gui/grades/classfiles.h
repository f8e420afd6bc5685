#pragma once

// Small class files for the class-building tests, written by the program's own grade file writer.

#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"

#include <QFile>
#include <QString>
#include <initializer_list>
#include <utility>

namespace ClassFiles {

// A class of students "Student 01" ... with counts[c] grades in category c (all "80"), weight 10 in
// category 1, written to path. Returns false when it could not be written.
inline bool writeClass(const QString& path, int students,
                       std::initializer_list<std::pair<int, int>> counts = {}) {
    Gradebook book;
    book.giveFullShape();
    book.studentCount = static_cast<std::int16_t>(students);
    for (int s = 0; s < students; ++s)
        book.studentNames[s] = QStringLiteral("Student %1").arg(s + 1, 2, 10, QLatin1Char('0'));
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        book.weights[c] = ValueCell(c == 1 ? 10 : 0);
        book.gradeCounts[c] = ValueCell(0);
    }
    for (const auto& [c, n] : counts) {
        book.gradeCounts[c] = ValueCell(n);
        for (int s = 0; s < students; ++s)
            for (int g = 1; g <= n; ++g)
                book.grades(g, c, s) = ValueCell(QStringLiteral("80"));
    }
    QByteArray bytes;
    QString error;
    QFile file(path);
    return writeGradeRecords(book, bytes, error) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Reads the class file at path; false when it does not read as a class.
inline bool readClass(const QString& path, Gradebook& book) {
    QFile file(path);
    QString error;
    return file.open(QIODevice::ReadOnly) && readGradeRecords(file.readAll(), book, error);
}

} // namespace ClassFiles
