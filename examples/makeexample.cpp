// Writes the sample class "Period 3 Science.grd" with the program's own grade file writer:
//   cmake --build build --target quillory_example && build/examples/quillory_example examples
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/records/datafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Without an argument the file goes to the current folder. The folder is not created here.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    const QStringList names = {QStringLiteral("Alvarez, Sofia"),   QStringLiteral("Bennett, Marcus"),
                               QStringLiteral("Chen, Lily"),       QStringLiteral("Dawson, Tyler"),
                               QStringLiteral("Edwards, Grace"),   QStringLiteral("Fischer, Noah"),
                               QStringLiteral("Garcia, Isabella"), QStringLiteral("Harris, Jamal"),
                               QStringLiteral("Ito, Kenji"),       QStringLiteral("Johnson, Ava"),
                               QStringLiteral("Kowalski, Adam"),   QStringLiteral("Lopez, Mia"),
                               QStringLiteral("Murphy, Sean"),     QStringLiteral("Nguyen, Emily"),
                               QStringLiteral("O'Brien, Caitlin"), QStringLiteral("Patel, Arjun"),
                               QStringLiteral("Quinn, Riley"),     QStringLiteral("Robinson, Zoe"),
                               QStringLiteral("Schmidt, Lukas"),   QStringLiteral("Thompson, Hannah"),
                               QStringLiteral("Underwood, Eli"),   QStringLiteral("Vasquez, Daniel"),
                               QStringLiteral("Washington, Maya"), QStringLiteral("Young, Ethan"),
                               QStringLiteral("Zimmerman, Chloe")};

    Gradebook book;
    // The full shape comes before any cell is filled. The program's averages count a book without
    // it as having no grades.
    book.giveFullShape();
    // Homework 20%, quizzes 20%, weekly tests 25%, the midterm 15%, an essay 10%, a project 10%.
    const int weights[12] = {0, 20, 20, 25, 0, 0, 0, 15, 0, 10, 0, 10};
    // Slot 0 is a filler because categories are numbered from 1. The six counts add up to 21
    // grades for each student, and the weights above add up to 100.
    const int counts[12] = {0, 8, 5, 4, 0, 0, 0, 1, 0, 2, 0, 1};
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        // A weight above 0 is stored as text, the form setWeight() in the program also gives a
        // typed weight. An unused category gets the number 0.
        book.weights[c] = weights[c] > 0 ? ValueCell(QString::number(weights[c])) : ValueCell(0);
        book.gradeCounts[c] = ValueCell(counts[c]);
    }
    book.studentCount = static_cast<std::int16_t>(names.size());

    // The fixed seed gives the same grades on every run. Each draw moves the sequence on, so
    // adding a student or a grade changes the grades drawn after it.
    QRandomGenerator random(1998);
    for (int s = 0; s < names.size(); ++s) {
        book.studentNames[s] = names[s];
        // bounded(36) gives 0 to 35, so a student's level lies between 62 and 97.
        const int ability = 62 + static_cast<int>(random.bounded(36));
        for (int c = 1; c <= Gradebook::CategoryCount; ++c)
            for (int g = 1; g <= counts[c]; ++g) {
                // Each grade strays at most 10 points from the student's level: 97 with a draw of
                // 20 gives 107, which is cut to 100.
                const int grade = qBound(35, ability + static_cast<int>(random.bounded(21)) - 10, 100);
                book.grades(g, c, s) = ValueCell(QString::number(grade));
            }
    }
    // Quiz 3 was dropped for the whole class; a few homework grades do not apply to some students.
    for (int s = 0; s < names.size(); ++s)
        book.grades(3, 2, s) = ValueCell(QStringLiteral("d"));
    // Each pair is a grade number, from 1, and a student index, from 0: {2, 3} marks homework 2 of
    // the fourth name. This runs after the random grades, which would otherwise overwrite the
    // marks.
    for (const auto& [g, s] : {std::pair{2, 3}, std::pair{5, 8}, std::pair{6, 8}, std::pair{7, 19}})
        book.grades(g, 1, s) = ValueCell(QStringLiteral("x"));

    QByteArray bytes;
    QString error;
    // The whole file is built in memory first, so a class that cannot be encoded never reaches the
    // disk. Whichever step fails, its text ends up in error.
    if (!writeGradeRecords(book, bytes, error) ||
        !DataFile::write(QDir(folder).filePath(QStringLiteral("Period 3 Science.grd")), bytes, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
