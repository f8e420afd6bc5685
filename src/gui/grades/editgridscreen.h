#pragma once

#include "core/grades/gradebook.h"
#include "gui/common/childscreen.h"
#include "gui/grades/editgridlayout.h"

#include <QString>
#include <array>
#include <optional>
#include <set>

class GradeGrid;
class QComboBox;

// The Edit Grid: the working screen of an open class. It shows one student at a time (grades by category
// and grade number, the category weights and averages, the grand average coloured against the failing
// limit) and lets the teacher change a weight or a grade, drop a grade for the whole class, step the
// failing limit and choose the average style. How the grand average is made shows in the averages'
// tooltips and, on "How?" or F3, in a panel under the grids that follows every change of what it explains.
// The grade whose edit is open chooses its grade column (that grade number of that category, for every
// student) for Paste Column. A failing grand average says so in words too (a mark beside it, its tooltip
// and accessible description), and its colours are made readable on the desktop's palette. The screen
// opens with the focus on the student list; a character typed on a grid cell starts its edit with it.
class EditGridScreen : public ChildScreen {
    Q_OBJECT
public:
    explicit EditGridScreen(const ScreenContext& context);

    // Recomputes and shows the student at currentStudent.
    void refreshStudent();
    // Fills the weights grid, the category label styles, the weight total and the grade-number headings.
    void prepareGrids();

    // The student list: position i is student i. Selecting a position shows that student.
    QComboBox* studentList() const { return ui_.studentList; }
    // Replaces the list by the class's student names (signals held back while filling); an edit open in
    // the grid ends storing nothing. The student at chosen, when there is one, is selected and is the one
    // the screen shows when it next refreshes (as it comes up); none is selected otherwise.
    void fillStudentList(int chosen = -1);
    // Selects position in the list and shows that student, also when it was selected already.
    void selectStudent(int position);

    // One grade number of one category, for every student.
    struct GradeColumn {
        int gradeNumber = 0;
        int category = 0;
    };
    // The column of the grade being edited; none while no edit of an existing grade is open.
    std::optional<GradeColumn> chosenGradeColumn() const;

    // Screen state.
    int currentStudent = 0;
    enum EditTarget { NothingEdited = 0, WeightEdited = 1, GradeEdited = 2 };
    EditTarget editTarget = NothingEdited;
    int editRow = 0;    // the category
    int editColumn = 0; // grade number - 1
    std::array<double, Gradebook::CategoryCount + 1> categoryAverages{};
    QString savedWeightText;
    QString savedGradeText;

signals:
    // The chosen grade column changed, or the screen was shown or hidden.
    void chosenColumnChanged();

protected:
    void load() override;
    void activate() override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void chooseAverageStyle(int style);
    int shownStyle() const;
    void showBreakdown();
    void showBreakdownPanel(bool shown);
    void showChosenStudent();
    void showNextStudent();
    void stepFailLimit(double delta);
    void weightGridPressed();
    void weightGridClicked();
    void gradeGridPressed();
    void gradeGridClicked();
    void editTextChanged(const QString& text);
    void enterEdit();
    void enterGrade();
    void enterWeight();
    void dropGrade();

    void typeIntoEdit(const QString& text);
    void showGrandAverage();
    void showGrandAverage(const QString& text, const QColor& colour, bool failing);
    QString gradeCellName(int row, int column, const QString& text) const;
    QString weightCellName(int row, int column, const QString& text) const;
    QString averageCellName(int row, int column, const QString& text) const;
    QString categoryName(int category) const;
    void startEdit(const QString& cellText);
    void resetEdit(GradeGrid* grid);
    void finishEdit();
    void abandonEdit();
    void styleCategoryLabel(int category);
    void showWeight(int category);
    void followDocument();
    void showDocumentChange();
    static int selectedSingleRow(GradeGrid* grid, bool singleColumn);

    EditGridLayout ui_;
    int editStudent_ = -1; // the student whose grade is being edited
    bool storing_ = false; // this screen's own change is being stored; it shows it itself
    // What the document changed since the screen last showed it, when not by this screen.
    std::set<int> changedStudents_;
    bool studentsChanged_ = false;
};
