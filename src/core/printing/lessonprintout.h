#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

class Printer;

// The lesson plan printout: one page per weekday, each headed "Lesson Plan for " and the day's date at
// column 20, then the seven periods: the period name in bold, the lines of that period's plan text as the
// editor's box shows them, and an empty line. A full week prints Monday to Friday on five pages, the date
// moving on by one day a page; the current day prints the shown day on one page.
class LessonPrintout {
public:
    enum Choice { FullWeek = 1, CurrentDay = 2 };

    Choice choice = FullWeek;
    int shownDay = 0;            // the day printed for CurrentDay, 0 Monday to 4 Friday
    QDate date;                  // the heading date of the first page
    QStringList periodNames;     // the captions of the seven period buttons
    QList<QStringList> boxLines; // 35 lists: the displayed lines of each plan box

    // Prints through printer and ends the document. Returns false when the printer failed (its error()
    // says why); the printout stops at the failing step. lastDate receives the date of the last heading
    // printed.
    bool print(Printer& printer, QDate& lastDate) const;

private:
    void printDay(Printer& printer, int day, QDate date) const;
    static void setBodyFont(Printer& printer);
};
