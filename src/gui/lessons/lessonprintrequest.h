#pragma once

#include "core/printing/lessonprintout.h"

#include <QString>

// What the lesson plan Print dialog hands to the editor: the whole week or the shown day, and the date
// typed for it ("mm/dd/yyyy"). After a full week the date has moved on to the last page's date.
struct LessonPrintRequest {
    LessonPrintout::Choice choice = LessonPrintout::FullWeek;
    QString date;
};
