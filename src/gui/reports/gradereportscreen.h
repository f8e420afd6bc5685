#pragma once

#include "core/printing/gradereportform.h"
#include "gui/common/childscreen.h"

#include <QColor>
#include <QList>
#include <array>

class BreakdownPanel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The Grade Report screen: a progress report for one student of the open class at a time. It shows the
// profile (school, teacher, grade, subject; typing there changes the profile), the chosen student with
// the average coloured against the failing limit and today's date, and the boxes of the report: copies,
// academic performance or conduct, areas for improvement, recommendations and a comment. While it is
// active the class cannot be saved or backed up and Grade Entry cannot be opened; the main window's Print
// presses "PRINT" and its Close presses "&Close". Printing fills an empty "Below" box with "____" and
// empty absences and tardies boxes with "___", and the boxes keep those texts. Under the form a panel, and
// the average's tooltip, tell how the chosen student's average is made; they follow the student, an Undo
// or Redo and a change of the average style. A failing average also says so beside the number (a mark that
// does not print) and in its tooltip and accessible description; the average is announced when it changes.
// Tab walks the form in reading order and leaves the comment box; the hand-set colours are made readable
// against the desktop's palette and follow it when it changes.
class GradeReportScreen : public ChildScreen {
    Q_OBJECT
public:
    explicit GradeReportScreen(const ScreenContext& context);

    QComboBox* studentList() const { return studentList_; }
    QPushButton* nextButton() const { return nextButton_; }
    QLabel* averageLabel() const { return averageLabel_; }
    // The on-screen mark beside a failing average; hidden otherwise.
    QLabel* failingMark() const { return failingMark_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* previewButton() const { return previewButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPlainTextEdit* commentBox() const { return commentBox_; }
    BreakdownPanel* breakdownPanel() const { return breakdownPanel_; }

    // The form as the printout reads it, the comment in the lines its box shows.
    GradeReportForm form() const;
    // Puts the profile into the school, teacher, grade and subject boxes again.
    void refreshProfile();
    // The grade tabs' normal look: Edit Grid selected, Grade Report not.
    void setNormalTabLooks();
    // Prints the progress report as the form shows it (File Print, the PRINT button).
    void print();
    // "Pre&view": the printout's pages first; Print there prints as "PRINT" does.
    void preview();
    // Closes the screen; the class stays open under the Edit Grid (File Close, the Close button).
    void closeScreen();

protected:
    void load() override;
    void activate() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildProfile();
    void buildFrames();
    void buildBreakdown();
    void nameControls();
    void setReadingOrder();
    // The average's colour and the Clear Form button's, readable against the current palette.
    void applyColours();
    void followAverages();
    void showAverage(int student);
    void chooseStudent(int position);
    void nextStudent();
    void copyClicked(QCheckBox* clicked);
    void failingClicked();
    void attendanceClicked();
    void showConduct(bool shown);
    void clearConduct();
    void clearForm();
    // Whether the comment box still holds its initial "comments", unedited.
    bool commentUntouched() const;
    QCheckBox* addCheck(QWidget* parent, const char* name, const QString& caption, int x, int y);

    QLineEdit* schoolBox_ = nullptr;
    QLineEdit* teacherBox_ = nullptr;
    QLineEdit* gradeBox_ = nullptr;
    QLineEdit* subjectBox_ = nullptr;
    QComboBox* studentList_ = nullptr;
    QLabel* averageLabel_ = nullptr;
    QLabel* failingMark_ = nullptr;
    QColor averageColour_{0, 0,
                          128}; // the colour the average wants: navy, red when failing, green at the top
    QLabel* dateLabel_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QLabel* schoolLabel_ = nullptr;
    QLabel* teacherLabel_ = nullptr;
    QLabel* studentLabel_ = nullptr;
    QLabel* gradeLabel_ = nullptr;
    QLabel* subjectLabel_ = nullptr;

    QCheckBox* parentCopy_ = nullptr;
    QCheckBox* teacherCopy_ = nullptr;
    QCheckBox* officeCopy_ = nullptr;
    QCheckBox* studentCopy_ = nullptr;

    QGroupBox* academicFrame_ = nullptr;
    QCheckBox* failingBox_ = nullptr;
    QLineEdit* belowBox_ = nullptr;
    QLabel* belowLabel_ = nullptr;
    QCheckBox* incompleteBox_ = nullptr;
    QPushButton* conductButton_ = nullptr;
    QGroupBox* conductFrame_ = nullptr;
    std::array<QRadioButton*, GradeReportForm::ConductCount> conductOptions_{};
    QPushButton* backButton_ = nullptr;
    QPushButton* clearConductButton_ = nullptr;

    QCheckBox* attendanceBox_ = nullptr;
    QLineEdit* absencesBox_ = nullptr;
    QLineEdit* tardiesBox_ = nullptr;
    std::array<QCheckBox*, GradeReportForm::AreaCount> areaBoxes_{};
    std::array<QCheckBox*, GradeReportForm::RecommendationCount> recommendationBoxes_{};

    QPlainTextEdit* commentBox_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    BreakdownPanel* breakdownPanel_ = nullptr;
    bool commentPressHeld_ = false; // the mouse press that entered the untouched comment is held back
};
