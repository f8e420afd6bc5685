#include "gui/grades/editgridscreen.h"

#include "gui/common/gradetabstrip.h"
#include "gui/app/mainwindow.h"
#include "core/grades/averages.h"
#include "gui/grades/gradegrid.h"
#include "core/records/numbertext.h"
#include "gui/grades/spinbutton.h"
#include "gui/platform/messages.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

void setTextColour(QWidget* widget, const QColor& colour) {
    EditGridLayout::SetTextColour(widget, colour.red(), colour.green(), colour.blue());
}

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

} // namespace

EditGridScreen::EditGridScreen(MainWindow& main) : ChildScreen(main) {
    ui_.setupUi(this);
    ui_.Combo1->installEventFilter(this);
    connect(ui_.Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Combo1_Click();
    });
    connect(ui_.cmdnextstudent, &QPushButton::clicked, this, &EditGridScreen::cmdnextstudent_Click);
    connect(ui_.txtweight, &QLineEdit::textChanged, this, &EditGridScreen::txtweight_Change);
    connect(ui_.cmdweight, &QPushButton::clicked, this, &EditGridScreen::cmdweight_Click);
    connect(ui_.cmddrop, &QPushButton::clicked, this, &EditGridScreen::cmddrop_Click);
    connect(ui_.spnfail, &SpinButton::SpinUp, this, [this] { spnfail_Step(0.1); });
    connect(ui_.spnfail, &SpinButton::SpinDown, this, [this] { spnfail_Step(-0.1); });
    connect(ui_.Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionClicked(DecimalStyle);
    });
    connect(ui_.Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionClicked(RoundedStyle);
    });
    connect(ui_.cmdrefresh, &QPushButton::clicked, this, &EditGridScreen::RefreshStudent);
    connect(ui_.grdweight, &GradeGrid::GridLostFocus, this, [this] {
        SavedWeightText =
            ui_.grdweight->CellText(ui_.grdweight->currentRow(), ui_.grdweight->currentColumn());
    });
    connect(ui_.grdweight, &GradeGrid::GridMouseDown, this, &EditGridScreen::grdweight_MouseDown);
    connect(ui_.grdweight, &GradeGrid::GridClick, this, &EditGridScreen::grdweight_Click);
    connect(ui_.grdscores, &GradeGrid::GridLostFocus, this, [this] {
        SavedGradeText = ui_.grdscores->CellText(ui_.grdscores->currentRow(), ui_.grdscores->currentColumn());
    });
    connect(ui_.grdscores, &GradeGrid::GridMouseDown, this, &EditGridScreen::grdscores_MouseDown);
    connect(ui_.grdscores, &GradeGrid::GridClick, this, &EditGridScreen::grdscores_Click);
}

// ---- Showing the class --------------------------------------------------------------------------------

void EditGridScreen::Load() {
    main().state().AverageStyle = DecimalStyle;
}

void EditGridScreen::Activate() {
    main().tabStrip().SetCaptionEnabled(GradeTabStrip::NameEntry, false);
    AppState& state = main().state();
    // An empty limit, and one that does not read as a number, counts as 0.
    if (state.FailLimit.numericValue() == 0) {
        ui_.lblfail->setText(QStringLiteral("70"));
        state.FailLimit = ValueCell(QStringLiteral("70"));
    } else {
        ui_.lblfail->setText(state.FailLimit.display());
    }
    PrepareGrids();
    RefreshStudent();
    setgradetypes();
}

void EditGridScreen::setgradetypes() {
    Gradebook& book = main().book();
    if (!book.IsFullShape())
        return;
    for (int c = 1; c <= Gradebook::CategoryCount; ++c)
        book.CategoryNames[c] = Gradebook::FixedCategoryNames().at(c);
}

void EditGridScreen::PrepareGrids() {
    Gradebook& book = main().book();
    if (!book.IsFullShape())
        return;
    ui_.grdweight->SetCellText(0, 0, QStringLiteral("%"));
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        if (!(book.Weights[c].numericValue() > 0))
            book.Weights[c] = ValueCell(0);
        styleCategoryLabel(c);
        ui_.grdweight->SetCellText(c, 0, book.Weights[c].display());
    }
    ui_.lblweighttotal->setText(NumberText(book.WeightTotal()));
    ui_.grdweight->setEnabled(true);
    for (int k = 1; k <= Gradebook::MaxGrades; ++k)
        ui_.grdscores->SetCellText(0, k - 1, QString::number(k));
}

void EditGridScreen::styleCategoryLabel(int category) {
    QLabel* label = ui_.Label20[category - 1];
    const bool weighted = main().book().Weights[category].numericValue() > 0;
    QFont font = label->font();
    font.setBold(weighted);
    label->setFont(font);
    setTextColour(label, weighted ? Blue : Black);
}

void EditGridScreen::RefreshStudent() {
    Gradebook& book = main().book();
    const int s = CurrentStudent;
    // Without a student to show (an empty list) there is nothing to do.
    if (!book.IsFullShape() || s < 0 || s >= book.StudentCount || s >= Gradebook::MaxStudents)
        return;
    const StudentAverageResult result = StudentAverage(book, s);
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        const int count = book.GradeCountBound(c);
        // Cells beyond the category's count are left as they are.
        for (int g = 1; g <= count; ++g)
            ui_.grdscores->SetCellText(c, g - 1, book.Grades(g, c, s).display());
        ui_.grdaverage->SetCellText(c, 0, NumberText(result.CategoryAverages[c]).left(5));
    }
    CategoryAverages = result.CategoryAverages;
    book.Averages[s] =
        ApplyAverageStyle(result.Average, ui_.Option2->isChecked() ? RoundedStyle : DecimalStyle);

    QColor colour = Navy;
    if (IsFailing(book.Averages[s], main().state().FailLimit))
        colour = Red;
    if (IsTopMark(book.Averages[s]))
        colour = Green;
    setTextColour(ui_.lblgrandave, colour);
    ui_.lblgrandave->setText(book.Averages[s].display());
    if (ui_.cmdnextstudent->isEnabled())
        ui_.cmdnextstudent->setFocus();
}

// ---- Choosing a student -------------------------------------------------------------------------------

void EditGridScreen::FillStudentList() {
    const Gradebook& book = main().book();
    const QSignalBlocker hold(ui_.Combo1);
    ui_.Combo1->clear();
    for (int s = 0; s < book.StudentCount && s < book.StudentNames.size(); ++s)
        ui_.Combo1->addItem(book.StudentNames[s]);
    ui_.Combo1->setCurrentIndex(-1);
}

void EditGridScreen::SelectStudent(int position) {
    if (ui_.Combo1->currentIndex() == position)
        Combo1_Click();
    else
        ui_.Combo1->setCurrentIndex(position);
}

void EditGridScreen::Combo1_Click() {
    CurrentStudent = ui_.Combo1->currentIndex();
    RefreshStudent();
}

void EditGridScreen::cmdnextstudent_Click() {
    const int selected = ui_.Combo1->currentIndex();
    ui_.Combo1->setCurrentIndex(selected + 1 >= ui_.Combo1->count() ? 0 : selected + 1);
    CurrentStudent = ui_.Combo1->currentIndex();
    RefreshStudent();
}

bool EditGridScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.Combo1 && event->type() == QEvent::FocusOut) {
        // Leaving the list lands on "Next"; opening its drop-down or switching windows is no leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            ui_.cmdnextstudent->isEnabled())
            ui_.cmdnextstudent->setFocus();
    }
    return ChildScreen::eventFilter(watched, event);
}

// ---- Average style and failing limit ------------------------------------------------------------

// The style chosen here is also the one the printed reports use; it is not saved.
void EditGridScreen::OptionClicked(int style) {
    main().state().AverageStyle = static_cast<std::int16_t>(style);
    RefreshStudent();
}

void EditGridScreen::spnfail_Step(double delta) {
    const double limit = LeadingNumber(ui_.lblfail->text());
    // The limit stays within 0 to 100; a limit that is not a whole number of tenths stops at the bounds.
    if (delta < 0 ? limit <= 0 : limit >= 100)
        return;
    const QString text = NumberText(std::clamp(limit + delta, 0.0, 100.0));
    ui_.lblfail->setText(text);
    main().state().FailLimit = ValueCell(text);
}

// ---- Editing a weight or a grade ----------------------------------------------------------------------

int EditGridScreen::selectedSingleRow(GradeGrid* grid, bool singleColumn) {
    const auto ranges = grid->selectedRanges();
    if (ranges.size() != 1 || ranges[0].rowCount() != 1 || (singleColumn && ranges[0].columnCount() != 1))
        return -1;
    return ranges[0].topRow() == 0 ? -1 : ranges[0].topRow();
}

void EditGridScreen::grdweight_MouseDown() {
    const auto ranges = ui_.grdweight->selectedRanges();
    if (!ranges.isEmpty() && ranges[0].topRow() != 0)
        ui_.grdweight->SetHighlight(true);
}

void EditGridScreen::grdweight_Click() {
    const int row = selectedSingleRow(ui_.grdweight, false);
    if (row < 0) {
        resetEdit(ui_.grdweight);
        return;
    }
    EditTarget = 1;
    EditColumn = ui_.grdweight->selectedRanges()[0].leftColumn();
    EditRow = row;
    startEdit(ui_.grdweight->CellText(EditRow, EditColumn));
}

void EditGridScreen::grdscores_MouseDown() {
    const auto ranges = ui_.grdscores->selectedRanges();
    const QString clicked =
        ui_.grdscores->CellText(ui_.grdscores->currentRow(), ui_.grdscores->currentColumn());
    if (!clicked.isEmpty() && !ranges.isEmpty() && ranges[0].topRow() != 0)
        ui_.grdscores->SetHighlight(true);
}

void EditGridScreen::grdscores_Click() {
    const int row = selectedSingleRow(ui_.grdscores, true);
    const int column = row < 0 ? -1 : ui_.grdscores->selectedRanges()[0].leftColumn();
    // Only grades that exist can be edited: an empty cell is a grade number not given yet.
    if (row < 0 || ui_.grdscores->CellText(row, column).isEmpty()) {
        resetEdit(ui_.grdscores);
        return;
    }
    EditTarget = 2;
    EditColumn = column;
    EditRow = row;
    startEdit(ui_.grdscores->CellText(EditRow, EditColumn));
}

void EditGridScreen::startEdit(const QString& cellText) {
    // The cell's text before the edit, to be put back when the edit ends with an empty box.
    (EditTarget == 2 ? SavedGradeText : SavedWeightText) = cellText;
    ui_.txtweight->setEnabled(true);
    ui_.txtweight->setFocus();
    ui_.txtweight->setText(cellText);
    ui_.txtweight->selectAll();
    ui_.cmdnextstudent->setEnabled(false);
    ui_.grdscores->setEnabled(false);
    ui_.grdweight->setEnabled(false);
}

void EditGridScreen::resetEdit(GradeGrid* grid) {
    grid->SetHighlight(false);
    ui_.txtweight->clear();
    ui_.txtweight->setEnabled(false);
    ui_.cmdweight->setEnabled(false);
    ui_.cmdnextstudent->setEnabled(true);
    ui_.cmdnextstudent->setFocus();
}

void EditGridScreen::txtweight_Change(const QString& text) {
    bool acceptable = IsNumericText(text);
    if (EditTarget == 2)
        acceptable = acceptable || text == u"x" || text == u"d";
    if (acceptable) {
        ui_.cmdweight->setEnabled(true);
        ui_.cmdweight->setDefault(true);
        if (EditTarget == 2)
            ui_.cmddrop->setEnabled(true);
    } else if (!text.isEmpty()) {
        ui_.txtweight->clear(); // a keystroke that makes the text unacceptable clears the whole box
        return;                 // the change to the empty text shows it in the cell
    }
    if (EditTarget == 2)
        ui_.grdscores->SetCellText(EditRow, EditColumn, ui_.txtweight->text());
    else if (EditTarget == 1)
        ui_.grdweight->SetCellText(EditRow, EditColumn, ui_.txtweight->text());
}

void EditGridScreen::finishEdit() {
    ui_.txtweight->clear();
    ui_.txtweight->setEnabled(false);
    ui_.cmdweight->setEnabled(false);
    ui_.cmddrop->setEnabled(false);
    ui_.cmdnextstudent->setEnabled(true);
    ui_.grdscores->setEnabled(true);
    ui_.grdweight->setEnabled(true);
}

void EditGridScreen::cmdweight_Click() {
    if (EditTarget == 2)
        enterGrade();
    else if (EditTarget == 1)
        enterWeight();
}

void EditGridScreen::enterGrade() {
    ui_.grdscores->SetHighlight(false);
    Gradebook& book = main().book();
    const QString text = ui_.txtweight->text();
    const int s = ui_.Combo1->currentIndex();
    if (text.isEmpty() || s < 0 || s >= book.StudentCount) {
        finishEdit();
        ui_.grdscores->SetCellText(EditRow, EditColumn, SavedGradeText);
        ui_.cmdnextstudent->setFocus();
        return;
    }
    book.Grades(EditColumn + 1, EditRow, s) = ValueCell(text);
    finishEdit();
    ui_.grdscores->SetCellText(EditRow, EditColumn, book.Grades(EditColumn + 1, EditRow, s).display());
    main().state().UnsavedChanges = 1;
    RefreshStudent();
    ui_.cmdnextstudent->setFocus();
}

void EditGridScreen::enterWeight() {
    ui_.grdweight->SetHighlight(false);
    Gradebook& book = main().book();
    const QString text = ui_.txtweight->text();
    if (text.isEmpty()) {
        finishEdit();
        ui_.grdweight->SetCellText(EditRow, EditColumn, SavedWeightText);
        ui_.cmdnextstudent->setFocus();
        return;
    }
    ui_.grdweight->SetCellText(EditRow, EditColumn, text);
    // A weight that is 0 or below is kept as the number 0; any other weight as it was typed.
    book.Weights[EditRow] = ValueCell(text);
    if (!(book.Weights[EditRow].numericValue() > 0))
        book.Weights[EditRow] = ValueCell(0);
    styleCategoryLabel(EditRow);
    ui_.lblweighttotal->setText(NumberText(book.WeightTotal()));
    finishEdit();
    ui_.grdweight->SetCellText(EditRow, EditColumn, book.Weights[EditRow].display());
    RefreshStudent();
    ui_.cmdnextstudent->setFocus();
    main().state().UnsavedChanges = 1;
}

void EditGridScreen::cmddrop_Click() {
    if (EditTarget != 2)
        return;
    ui_.grdscores->SetHighlight(false);
    Gradebook& book = main().book();
    const QString text = book.CategoryNames.value(EditRow) + QStringLiteral(" grade # ") +
                         QString::number(EditColumn + 1) + QStringLiteral(" will be dropped") + QChar(10) +
                         QStringLiteral("for all students in ") + main().state().CurrentFilePath +
                         QStringLiteral(".") + QChar(10) + QStringLiteral("Permanantly when file is saved.");
    const auto answer =
        Messages::Ask(this, text, QStringLiteral("Drop a Grade"), QMessageBox::Ok | QMessageBox::Cancel,
                      QMessageBox::Critical, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        ui_.cmddrop->setEnabled(false);
        cmdweight_Click();
        return;
    }
    for (int i = 0; i < book.StudentCount; ++i)
        book.Grades(EditColumn + 1, EditRow, i) = ValueCell(QStringLiteral("d"));
    finishEdit();
    main().state().UnsavedChanges = 1;
    RefreshStudent();
    ui_.cmdnextstudent->setFocus();
}

void EditGridScreen::keyPressEvent(QKeyEvent* event) {
    // Enter pressed where no button takes it presses the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ui_.cmdweight->isDefault() &&
        ui_.cmdweight->isEnabled()) {
        event->accept();
        ui_.cmdweight->click();
        return;
    }
    ChildScreen::keyPressEvent(event);
}
