#pragma once

#include "core/records/valuecell.h"

#include <QString>
#include <cstdint>

// The application-wide state: the mode, the open document's name and folder, the unsaved-changes flag,
// the profile and the values that dialogs hand to the operations they start.
struct AppState {
    enum Mode : std::int16_t { Grades = 1, Lessons = 2, GradeReport = 3 };

    std::int16_t activeMode = 0;
    QString currentFilePath; // the open document's file name, without folder
    QString documentFolder;  // the folder that goes with CurrentFilePath; empty until first chosen or saved
    std::int16_t unsavedChanges = 0;

    QString school;
    QString teacher;
    QString gradeLevel;
    QString subject;
    ValueCell failLimit;           // a text, or the number 0 when nothing was stored
    std::int16_t averageStyle = 0; // 1 "Decimal", 0 "Rounded"

    QString dialogOutcome;
    std::int16_t printChoice = 0;
    QString reportClassName;
    std::int16_t reportStudentIndex = 0;
    QString lessonPrintDate;
    QString currentDayName;
    QString newStudentName;
    std::int16_t studentListSorted = 0;
};
