#pragma once

#include <QString>
#include <QStringList>
#include <array>

// What the Grade Report screen shows for one student, as the printout reads it: the profile texts, the
// student and the average as shown, the copies to print, the ticked boxes with their texts, and the
// comment with the lines its box displays. The defaults are the screen's state when it opens: the parent
// copy chosen, nothing ticked and the comment "comments". The caption lists give the boxes' captions in
// the order the printout lists them, so that the screen and the printout agree.
struct GradeReportForm {
    // The five conduct grades; NoConduct when none is selected.
    enum Conduct { NoConduct = -1, Excellent, Acceptable, NeedsImprovement, Inappropriate, Unacceptable };
    static constexpr int ConductCount = 5;
    // The Areas For Improvement boxes other than "Attendance", in print order.
    static constexpr int AreaCount = 11;
    // The Recommendations boxes, in print order.
    static constexpr int RecommendationCount = 9;

    QString school;
    QString teacher;
    QString gradeLevel;
    QString subject;
    QString studentName; // the student chosen in the list
    QString average;     // the average as the screen shows it

    bool parentCopy = true;
    bool teacherCopy = false;
    bool officeCopy = false;
    bool studentCopy = false;

    bool failingAverage = false;
    QString below; // the "Below" value, printed as typed
    bool incompleteGrade = false;
    int conduct = NoConduct;
    bool attendance = false;
    QString absences;
    QString tardies;
    std::array<bool, AreaCount> areas{};                     // by areaCaptions()
    std::array<bool, RecommendationCount> recommendations{}; // by recommendationCaptions()

    QString comment = QStringLiteral("comments");
    QStringList commentLines{QStringLiteral("comments")}; // the lines the comment box displays

    static const QStringList& conductCaptions();
    static const QStringList& areaCaptions();
    static const QStringList& recommendationCaptions();

    // The labels of the chosen copies in their fixed order: parent, teacher, office, student.
    QStringList copyLabels() const;
};
