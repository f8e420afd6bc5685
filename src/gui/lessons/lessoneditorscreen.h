#pragma once

#include "core/lessons/lessonplan.h"
#include "gui/common/childscreen.h"
#include "gui/lessons/lessonprintrequest.h"

#include <cstdint>

class ElidedButton;
class PlanTextBox;
class QKeyEvent;
class QPushButton;
class QTabWidget;

// The lesson plan editor: one tab per weekday, seven plan boxes per day and a column of seven period
// buttons named after the plan's periods. Every keystroke goes straight into the plan. A period button
// selects its period on the shown day and expands or collapses that box; Page Up and Page Down in a box
// move to the next and previous day; Clear empties the week under a new file name. The hidden button
// Command1 runs the printout that the Print dialog asked for. Tab goes from each period button to its box
// on the shown day and on to the next period; each box is named for its period and day.
class LessonEditorScreen : public ChildScreen {
    Q_OBJECT
public:
    explicit LessonEditorScreen(const ScreenContext& context);

    PlanTextBox* textBox(int index) const;  // Text_0 to Text_34
    QPushButton* periodButton(int p) const; // command_0 to command_6
    // The period name that button p shows (its caption without the doubled "&" that keeps a name such as
    // "Art & Music" from turning a letter into an access key).
    QString periodCaption(int p) const;
    QTabWidget* dayTabs() const { return dayTabs_; } // SSTab1
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* printButton() const { return printButton_; }

    int shownDay() const;
    // The caption of the shown day's tab, with its access-key mark ("&Monday").
    QString currentDayName() const;
    int focusTextIndex() const { return focusTextIndex_; }
    int expandedTextIndex() const { return expandedTextIndex_; }
    int boldPeriodIndex() const { return boldPeriodIndex_; }
    bool isExpanded(int index) const;

    // Puts the plan texts into the boxes (after Open or Restore). The boxes' own change handling copies
    // them back into the plan; nothing counts as a change by the user. Every other change to a box (typed,
    // deleted, cut, pasted, dropped, undone or redone) marks the document changed.
    void fillFromPlan();

    // Prints the plan as the Print dialog asked, by pressing the hidden print button.
    void print(const LessonPrintRequest& request);
    // The last print asked for; after a full week its date is the last page's.
    const LessonPrintRequest& lastPrintRequest() const { return lastPrintRequest_; }

protected:
    void load() override;
    void activate() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDayPage(int day);
    void setReadingOrder();
    // The day's name as its tab shows it, without the access-key mark.
    static QString dayName(int day);
    // A day page: the boxes with their scroll bars' room and the margins.
    int pageWidth() const;
    void placePeriodButtons();
    void setPeriodBold(int p, bool bold);
    void selectFirstPeriod();
    void dayShown(int day);
    void boxFocused(int index);
    void boxChanged(int index);
    void showPlanText(int index);
    void showPeriodNames();
    void pageKey(int key);
    int dayOfAccessKey(const QKeyEvent* key) const;
    void periodPressed(int k);
    void periodReleased();
    void toggleExpanded();
    void setExpanded(int index, bool expanded);
    void clearWeek();
    QString askNewName();
    void printPlan();

    QTabWidget* dayTabs_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    ElidedButton* periodButtons_[LessonPlan::PeriodCount] = {};
    int scrollBarWidth_ = 0; // the room a plan box keeps for its scroll bar
    PlanTextBox* textBoxes_[LessonPlan::TextCount] = {};
    std::int16_t focusTextIndex_ = 0;
    std::int16_t expandedTextIndex_ = -1;
    std::int16_t boldPeriodIndex_ = 0;
    bool focusedOnce_ = false;
    bool storingText_ = false;    // a box's own change is being stored
    int mousePressedPeriod_ = -1; // the period button held down with the mouse
    LessonPrintRequest lastPrintRequest_;
};

// Shows the editor for the plan in the session and returns it; its boxes start empty.
LessonEditorScreen* showLessonEditor(const ScreenContext& context);
