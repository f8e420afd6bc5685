#pragma once

#include "gui/common/childscreen.h"
#include "gui/grades/gradeentrylayout.h"

#include <cstdint>

class QLineEdit;

// The Grade Entry screen: the teacher first types, per category, how many new grades each student gets
// (never more than a category's 45), then "C&ontinue" asks for the grades one by one: category by
// category in order, each new grade number for every student in list order before the next. "  ClassGrade"
// gives one typed grade to the whole class. While the screen is open Save, Save As, Print, Backup, Close
// and the Grade Report tab are taken away; during entry also "&Close" and the Edit Grid tab, until the
// last grade is in. The screen opens with the focus on the first quantity box; a screen reader hears which
// grade of which student the grade box asks for whenever that changes.
class GradeEntryScreen : public ChildScreen {
    Q_OBJECT
public:
    explicit GradeEntryScreen(const ScreenContext& context);

    // Gives the grade box's text to every student for the current grade number.
    void oneClassGrade();

    // Entry state.
    int entryCategory = 0;          // 0 before the first category, 12 when all are done
    std::int16_t entryQuantity = 0; // new grades of the current category
    int entryGradeCounter = 0;      // which of the category's new grades, from 1
    int entryGradeNumber = 0;       // the grade number being entered
    int entryStudent = 0;           // position of the student asked for next
    int entryStudentNumber = 0;     // the same, counted from 1

protected:
    void activate() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void resetQuantities();
    void quantityFocusIn(int category);
    void quantityChanged(int category);
    void startEntry();
    void nextCategory();
    void beginCategory();
    void showEntryFinished();
    void gradeChanged(const QString& text);
    void enterGrade();
    void closeScreen();
    void giveTabLooks();
    void describeGradeAsked();
    int categoryOf(QObject* box) const;
    static bool isWholeNumber(const QString& text);

    GradeEntryLayout ui_;
    bool opening_ = false; // the focus given on opening is no visit to a quantity box
};
