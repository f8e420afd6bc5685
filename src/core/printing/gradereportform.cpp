/*
 * Supplies the fixed wording of the grade report: three caption lists and the labels of the chosen
 * copies. Each caption list is built on the first call and then shared by reference, and its
 * positions are what tie a caption to the form's conduct value or ticked boxes.
 */
#include "core/printing/gradereportform.h"

// Indexed by the Conduct value: Excellent is 0 and gives "A=Excellent", Unacceptable is 4.
// NoConduct is -1 and has no entry, so check the range first.
const QStringList& GradeReportForm::conductCaptions() {
    static const QStringList captions{QStringLiteral("A=Excellent"), QStringLiteral("B=Acceptable"),
                                      QStringLiteral("C=Needs Improvement"),
                                      QStringLiteral("D=Inappropriate"), QStringLiteral("F=Unacceptable")};
    return captions;
}

// Entry i belongs to areas[i]. The list must keep AreaCount entries, because the printout reads it
// up to that count.
const QStringList& GradeReportForm::areaCaptions() {
    static const QStringList captions{QStringLiteral("Makeup Work"),
                                      QStringLiteral("Completing Homework"),
                                      QStringLiteral("Completing Classwork"),
                                      QStringLiteral("Preparation for Tests"),
                                      QStringLiteral("Class Participation"),
                                      QStringLiteral("Basic Skills"),
                                      QStringLiteral("Quality of Written Work"),
                                      QStringLiteral("Quality of Oral Work"),
                                      QStringLiteral("Overall Organization"),
                                      QStringLiteral("Attentiveness"),
                                      QStringLiteral("Behavior")};
    return captions;
}

// Entry i belongs to recommendations[i], and the length must match RecommendationCount.
const QStringList& GradeReportForm::recommendationCaptions() {
    static const QStringList captions{QStringLiteral("Put Forth More Effort"),
                                      QStringLiteral("Ask More Questions"),
                                      QStringLiteral("Tutoring"),
                                      QStringLiteral("Parents Check Assignment Book"),
                                      QStringLiteral("Parents Check Homework"),
                                      QStringLiteral("After School Helps Class"),
                                      QStringLiteral("Makeup Missed Assignments/Tests"),
                                      QStringLiteral("Parent Conference Requested"),
                                      QStringLiteral("See Teacher Comments")};
    return captions;
}

// A label's position is the copy's number in the printout: with parent and office chosen, the
// office copy is the second. With none chosen the list is empty and no copy is printed.
QStringList GradeReportForm::copyLabels() const {
    QStringList labels;
    if (parentCopy)
        labels << QStringLiteral("Parent Copy");
    if (teacherCopy)
        labels << QStringLiteral("Teacher Copy");
    if (officeCopy)
        labels << QStringLiteral("Office Copy");
    if (studentCopy)
        labels << QStringLiteral("Student Copy");
    return labels;
}
