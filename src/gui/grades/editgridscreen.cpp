#include "gui/grades/editgridscreen.h"

#include "core/grades/averages.h"
#include "core/records/numbertext.h"
#include "core/session/session.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/windowhost.h"
#include "gui/grades/gradegrid.h"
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
    EditGridLayout::setTextColour(widget, colour.red(), colour.green(), colour.blue());
}

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

} // namespace

EditGridScreen::EditGridScreen(const ScreenContext& context) : ChildScreen(context) {
    ui_.setupUi(this);
    ui_.combo1->installEventFilter(this);
    connect(ui_.combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            combo1Click();
    });
    connect(ui_.cmdnextstudent, &QPushButton::clicked, this, &EditGridScreen::cmdnextstudentClick);
    connect(ui_.txtweight, &QLineEdit::textChanged, this, &EditGridScreen::txtweightChange);
    connect(ui_.cmdweight, &QPushButton::clicked, this, &EditGridScreen::cmdweightClick);
    connect(ui_.cmddrop, &QPushButton::clicked, this, &EditGridScreen::cmddropClick);
    connect(ui_.spnfail, &SpinButton::spinUp, this, [this] { spnfailStep(0.1); });
    connect(ui_.spnfail, &SpinButton::spinDown, this, [this] { spnfailStep(-0.1); });
    connect(ui_.option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionClicked(DecimalStyle);
    });
    connect(ui_.option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionClicked(RoundedStyle);
    });
    connect(ui_.cmdrefresh, &QPushButton::clicked, this, &EditGridScreen::refreshStudent);
    connect(ui_.grdweight, &GradeGrid::gridLostFocus, this, [this] {
        savedWeightText =
            ui_.grdweight->cellText(ui_.grdweight->currentRow(), ui_.grdweight->currentColumn());
    });
    connect(ui_.grdweight, &GradeGrid::gridMouseDown, this, &EditGridScreen::grdweightMouseDown);
    connect(ui_.grdweight, &GradeGrid::gridClick, this, &EditGridScreen::grdweightClick);
    connect(ui_.grdscores, &GradeGrid::gridLostFocus, this, [this] {
        savedGradeText = ui_.grdscores->cellText(ui_.grdscores->currentRow(), ui_.grdscores->currentColumn());
    });
    connect(ui_.grdscores, &GradeGrid::gridMouseDown, this, &EditGridScreen::grdscoresMouseDown);
    connect(ui_.grdscores, &GradeGrid::gridClick, this, &EditGridScreen::grdscoresClick);
}

// ---- Showing the class --------------------------------------------------------------------------------

void EditGridScreen::load() {
    session().averageStyle = DecimalStyle;
}

void EditGridScreen::activate() {
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::NameEntry, false);
    Session& state = session();
    // An empty limit, and one that does not read as a number, counts as 0.
    if (state.failLimit.numericValue() == 0) {
        ui_.lblfail->setText(QStringLiteral("70"));
        state.failLimit = ValueCell(QStringLiteral("70"));
    } else {
        ui_.lblfail->setText(state.failLimit.display());
    }
    prepareGrids();
    refreshStudent();
    setgradetypes();
}

void EditGridScreen::setgradetypes() {
    Gradebook& book = session().book;
    if (!book.isFullShape())
        return;
    for (int c = 1; c <= Gradebook::CategoryCount; ++c)
        book.categoryNames[c] = Gradebook::fixedCategoryNames().at(c);
}

void EditGridScreen::prepareGrids() {
    Gradebook& book = session().book;
    if (!book.isFullShape())
        return;
    ui_.grdweight->setCellText(0, 0, QStringLiteral("%"));
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        if (!(book.weights[c].numericValue() > 0))
            book.weights[c] = ValueCell(0);
        styleCategoryLabel(c);
        ui_.grdweight->setCellText(c, 0, book.weights[c].display());
    }
    ui_.lblweighttotal->setText(numberText(book.weightTotal()));
    ui_.grdweight->setEnabled(true);
    for (int k = 1; k <= Gradebook::MaxGrades; ++k)
        ui_.grdscores->setCellText(0, k - 1, QString::number(k));
}

void EditGridScreen::styleCategoryLabel(int category) {
    QLabel* label = ui_.label20[category - 1];
    const bool weighted = session().book.weights[category].numericValue() > 0;
    QFont font = label->font();
    font.setBold(weighted);
    label->setFont(font);
    setTextColour(label, weighted ? Blue : Black);
}

void EditGridScreen::refreshStudent() {
    Gradebook& book = session().book;
    const int s = currentStudent;
    // Without a student to show (an empty list) there is nothing to do.
    if (!book.isFullShape() || s < 0 || s >= book.studentCount || s >= Gradebook::MaxStudents)
        return;
    const StudentAverageResult result = studentAverage(book, s);
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        const int count = book.gradeCountBound(c);
        // Cells beyond the category's count are left as they are.
        for (int g = 1; g <= count; ++g)
            ui_.grdscores->setCellText(c, g - 1, book.grades(g, c, s).display());
        ui_.grdaverage->setCellText(c, 0, numberText(result.categoryAverages[c]).left(5));
    }
    categoryAverages = result.categoryAverages;
    book.averages[s] =
        applyAverageStyle(result.average, ui_.option2->isChecked() ? RoundedStyle : DecimalStyle);

    QColor colour = Navy;
    if (isFailing(book.averages[s], session().failLimit))
        colour = Red;
    if (isTopMark(book.averages[s]))
        colour = Green;
    setTextColour(ui_.lblgrandave, colour);
    ui_.lblgrandave->setText(book.averages[s].display());
    if (ui_.cmdnextstudent->isEnabled())
        ui_.cmdnextstudent->setFocus();
}

// ---- Choosing a student -------------------------------------------------------------------------------

void EditGridScreen::fillStudentList() {
    const Gradebook& book = session().book;
    const QSignalBlocker hold(ui_.combo1);
    ui_.combo1->clear();
    for (int s = 0; s < book.studentCount && s < book.studentNames.size(); ++s)
        ui_.combo1->addItem(book.studentNames[s]);
    ui_.combo1->setCurrentIndex(-1);
}

void EditGridScreen::selectStudent(int position) {
    if (ui_.combo1->currentIndex() == position)
        combo1Click();
    else
        ui_.combo1->setCurrentIndex(position);
}

void EditGridScreen::combo1Click() {
    currentStudent = ui_.combo1->currentIndex();
    refreshStudent();
}

void EditGridScreen::cmdnextstudentClick() {
    const int selected = ui_.combo1->currentIndex();
    ui_.combo1->setCurrentIndex(selected + 1 >= ui_.combo1->count() ? 0 : selected + 1);
    currentStudent = ui_.combo1->currentIndex();
    refreshStudent();
}

bool EditGridScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.combo1 && event->type() == QEvent::FocusOut) {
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
void EditGridScreen::optionClicked(int style) {
    session().averageStyle = static_cast<std::int16_t>(style);
    refreshStudent();
}

void EditGridScreen::spnfailStep(double delta) {
    const double limit = leadingNumber(ui_.lblfail->text());
    // The limit stays within 0 to 100; a limit that is not a whole number of tenths stops at the bounds.
    if (delta < 0 ? limit <= 0 : limit >= 100)
        return;
    const QString text = numberText(std::clamp(limit + delta, 0.0, 100.0));
    ui_.lblfail->setText(text);
    session().failLimit = ValueCell(text);
}

// ---- Editing a weight or a grade ----------------------------------------------------------------------

int EditGridScreen::selectedSingleRow(GradeGrid* grid, bool singleColumn) {
    const auto ranges = grid->selectedRanges();
    if (ranges.size() != 1 || ranges[0].rowCount() != 1 || (singleColumn && ranges[0].columnCount() != 1))
        return -1;
    return ranges[0].topRow() == 0 ? -1 : ranges[0].topRow();
}

void EditGridScreen::grdweightMouseDown() {
    const auto ranges = ui_.grdweight->selectedRanges();
    if (!ranges.isEmpty() && ranges[0].topRow() != 0)
        ui_.grdweight->setHighlight(true);
}

void EditGridScreen::grdweightClick() {
    const int row = selectedSingleRow(ui_.grdweight, false);
    if (row < 0) {
        resetEdit(ui_.grdweight);
        return;
    }
    editTarget = 1;
    editColumn = ui_.grdweight->selectedRanges()[0].leftColumn();
    editRow = row;
    startEdit(ui_.grdweight->cellText(editRow, editColumn));
}

void EditGridScreen::grdscoresMouseDown() {
    const auto ranges = ui_.grdscores->selectedRanges();
    const QString clicked =
        ui_.grdscores->cellText(ui_.grdscores->currentRow(), ui_.grdscores->currentColumn());
    if (!clicked.isEmpty() && !ranges.isEmpty() && ranges[0].topRow() != 0)
        ui_.grdscores->setHighlight(true);
}

void EditGridScreen::grdscoresClick() {
    const int row = selectedSingleRow(ui_.grdscores, true);
    const int column = row < 0 ? -1 : ui_.grdscores->selectedRanges()[0].leftColumn();
    // Only grades that exist can be edited: an empty cell is a grade number not given yet.
    if (row < 0 || ui_.grdscores->cellText(row, column).isEmpty()) {
        resetEdit(ui_.grdscores);
        return;
    }
    editTarget = 2;
    editColumn = column;
    editRow = row;
    startEdit(ui_.grdscores->cellText(editRow, editColumn));
}

void EditGridScreen::startEdit(const QString& cellText) {
    // The cell's text before the edit, to be put back when the edit ends with an empty box.
    (editTarget == 2 ? savedGradeText : savedWeightText) = cellText;
    ui_.txtweight->setEnabled(true);
    ui_.txtweight->setFocus();
    ui_.txtweight->setText(cellText);
    ui_.txtweight->selectAll();
    ui_.cmdnextstudent->setEnabled(false);
    ui_.grdscores->setEnabled(false);
    ui_.grdweight->setEnabled(false);
}

void EditGridScreen::resetEdit(GradeGrid* grid) {
    grid->setHighlight(false);
    ui_.txtweight->clear();
    ui_.txtweight->setEnabled(false);
    ui_.cmdweight->setEnabled(false);
    ui_.cmdnextstudent->setEnabled(true);
    ui_.cmdnextstudent->setFocus();
}

void EditGridScreen::txtweightChange(const QString& text) {
    bool acceptable = isNumericText(text);
    if (editTarget == 2)
        acceptable = acceptable || text == u"x" || text == u"d";
    if (acceptable) {
        ui_.cmdweight->setEnabled(true);
        ui_.cmdweight->setDefault(true);
        if (editTarget == 2)
            ui_.cmddrop->setEnabled(true);
    } else if (!text.isEmpty()) {
        ui_.txtweight->clear(); // a keystroke that makes the text unacceptable clears the whole box
        return;                 // the change to the empty text shows it in the cell
    }
    if (editTarget == 2)
        ui_.grdscores->setCellText(editRow, editColumn, ui_.txtweight->text());
    else if (editTarget == 1)
        ui_.grdweight->setCellText(editRow, editColumn, ui_.txtweight->text());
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

void EditGridScreen::cmdweightClick() {
    if (editTarget == 2)
        enterGrade();
    else if (editTarget == 1)
        enterWeight();
}

void EditGridScreen::enterGrade() {
    ui_.grdscores->setHighlight(false);
    Gradebook& book = session().book;
    const QString text = ui_.txtweight->text();
    const int s = ui_.combo1->currentIndex();
    if (text.isEmpty() || s < 0 || s >= book.studentCount) {
        finishEdit();
        ui_.grdscores->setCellText(editRow, editColumn, savedGradeText);
        ui_.cmdnextstudent->setFocus();
        return;
    }
    book.grades(editColumn + 1, editRow, s) = ValueCell(text);
    finishEdit();
    ui_.grdscores->setCellText(editRow, editColumn, book.grades(editColumn + 1, editRow, s).display());
    session().setUnsavedChanges(true);
    refreshStudent();
    ui_.cmdnextstudent->setFocus();
}

void EditGridScreen::enterWeight() {
    ui_.grdweight->setHighlight(false);
    Gradebook& book = session().book;
    const QString text = ui_.txtweight->text();
    if (text.isEmpty()) {
        finishEdit();
        ui_.grdweight->setCellText(editRow, editColumn, savedWeightText);
        ui_.cmdnextstudent->setFocus();
        return;
    }
    ui_.grdweight->setCellText(editRow, editColumn, text);
    // A weight that is 0 or below is kept as the number 0; any other weight as it was typed.
    book.weights[editRow] = ValueCell(text);
    if (!(book.weights[editRow].numericValue() > 0))
        book.weights[editRow] = ValueCell(0);
    styleCategoryLabel(editRow);
    ui_.lblweighttotal->setText(numberText(book.weightTotal()));
    finishEdit();
    ui_.grdweight->setCellText(editRow, editColumn, book.weights[editRow].display());
    refreshStudent();
    ui_.cmdnextstudent->setFocus();
    session().setUnsavedChanges(true);
}

void EditGridScreen::cmddropClick() {
    if (editTarget != 2)
        return;
    ui_.grdscores->setHighlight(false);
    Gradebook& book = session().book;
    const QString text = book.categoryNames.value(editRow) + QStringLiteral(" grade # ") +
                         QString::number(editColumn + 1) + QStringLiteral(" will be dropped") + QChar(10) +
                         QStringLiteral("for all students in ") + session().currentFilePath +
                         QStringLiteral(".") + QChar(10) + QStringLiteral("Permanantly when file is saved.");
    const auto answer =
        Messages::ask(this, text, QStringLiteral("Drop a Grade"), QMessageBox::Ok | QMessageBox::Cancel,
                      QMessageBox::Critical, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        ui_.cmddrop->setEnabled(false);
        cmdweightClick();
        return;
    }
    for (int i = 0; i < book.studentCount; ++i)
        book.grades(editColumn + 1, editRow, i) = ValueCell(QStringLiteral("d"));
    finishEdit();
    session().setUnsavedChanges(true);
    refreshStudent();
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
