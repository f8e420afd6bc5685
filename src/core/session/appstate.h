#pragma once

#include "core/records/valuecell.h"

#include <QString>
#include <cstdint>

// The application-wide state: the mode, the open document's name and folder, the unsaved-changes flag,
// the profile and the values that dialogs hand to the operations they start.
struct AppState {
    enum Mode : std::int16_t { Grades = 1, Lessons = 2, GradeReport = 3 };

    std::int16_t ActiveMode = 0;
    QString CurrentFilePath; // the open document's file name, without folder
    QString DocumentFolder;  // the folder that goes with CurrentFilePath; empty until first chosen or saved
    std::int16_t UnsavedChanges = 0;

    QString School;
    QString Teacher;
    QString GradeLevel;
    QString Subject;
    ValueCell FailLimit;           // a text, or the number 0 when nothing was stored
    std::int16_t AverageStyle = 0; // 1 "Decimal", 0 "Rounded"

    QString DialogOutcome;
    std::int16_t PrintChoice = 0;
    QString ReportClassName;
    std::int16_t ReportStudentIndex = 0;
    QString LessonPrintDate;
    QString CurrentDayName;
    QString NewStudentName;
    std::int16_t StudentListSorted = 0;
};
