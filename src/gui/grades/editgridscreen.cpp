#include "gui/grades/editgridscreen.h"

#include "core/grades/averages.h"
#include "core/records/numbertext.h"
#include "core/session/session.h"
#include "gui/common/breakdownpanel.h"
#include "gui/common/charsetfilter.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/windowhost.h"
#include "gui/grades/gradegrid.h"
#include "gui/grades/spinbutton.h"
#include "gui/platform/messages.h"

#include <QAccessible>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidgetItem>
#include <algorithm>
#include <utility>

namespace {

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

} // namespace

EditGridScreen::EditGridScreen(const ScreenContext& context) : ChildScreen(context) {
    ui_.setupUi(this);
    CharsetFilter::install(ui_.editBox, host());
    ui_.studentList->installEventFilter(this);
    connect(ui_.studentList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            showChosenStudent();
    });
    connect(ui_.nextButton, &QPushButton::clicked, this, &EditGridScreen::showNextStudent);
    connect(ui_.editBox, &QLineEdit::textChanged, this, &EditGridScreen::editTextChanged);
    connect(ui_.enterButton, &QPushButton::clicked, this, &EditGridScreen::enterEdit);
    connect(ui_.dropButton, &QPushButton::clicked, this, &EditGridScreen::dropGrade);
    connect(ui_.failLimitSpin, &SpinButton::spinUp, this, [this] { stepFailLimit(0.1); });
    connect(ui_.failLimitSpin, &SpinButton::spinDown, this, [this] { stepFailLimit(-0.1); });
    connect(ui_.decimalOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseAverageStyle(DecimalStyle);
    });
    connect(ui_.roundedOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseAverageStyle(RoundedStyle);
    });
    connect(ui_.refreshButton, &QPushButton::clicked, this, &EditGridScreen::refreshStudent);
    connect(ui_.weightGrid, &GradeGrid::gridLostFocus, this, [this] {
        savedWeightText =
            ui_.weightGrid->cellText(ui_.weightGrid->currentRow(), ui_.weightGrid->currentColumn());
    });
    connect(ui_.weightGrid, &GradeGrid::gridMouseDown, this, &EditGridScreen::weightGridPressed);
    connect(ui_.weightGrid, &GradeGrid::gridClick, this, &EditGridScreen::weightGridClicked);
    connect(ui_.gradeGrid, &GradeGrid::gridLostFocus, this, [this] {
        savedGradeText = ui_.gradeGrid->cellText(ui_.gradeGrid->currentRow(), ui_.gradeGrid->currentColumn());
    });
    connect(ui_.gradeGrid, &GradeGrid::gridMouseDown, this, &EditGridScreen::gradeGridPressed);
    connect(ui_.gradeGrid, &GradeGrid::gridClick, this, &EditGridScreen::gradeGridClicked);
    connect(ui_.weightGrid, &GradeGrid::gridTyped, this, &EditGridScreen::typeIntoEdit);
    connect(ui_.gradeGrid, &GradeGrid::gridTyped, this, &EditGridScreen::typeIntoEdit);
    ui_.gradeGrid->setCellNamer(
        [this](int row, int column, const QString& text) { return gradeCellName(row, column, text); });
    ui_.weightGrid->setCellNamer(
        [this](int row, int column, const QString& text) { return weightCellName(row, column, text); });
    ui_.averageGrid->setCellNamer(
        [this](int row, int column, const QString& text) { return averageCellName(row, column, text); });
    connect(ui_.breakdownButton, &QPushButton::toggled, this, &EditGridScreen::showBreakdownPanel);
    // F3 anywhere on the screen; the grids keep F2 for starting an edit.
    auto* breakdownKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    breakdownKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(breakdownKey, &QShortcut::activated, ui_.breakdownButton, &QPushButton::click);
    connect(&session(), &Session::gradingChanged, this, &EditGridScreen::showBreakdown);
    followDocument();
}

// ---- Following the class ------------------------------------------------------------------------------

// A step undone or redone (or taken by another screen) shows at once. The screen redraws once per step,
// not once per changed value: a Grade Entry run holds thousands of grades.
void EditGridScreen::followDocument() {
    ClassDocument& document = session().classDocument();
    connect(&document, &ClassDocument::gradeChanged, this, [this](int, int, int student) {
        if (!storing_)
            changedStudents_.insert(student);
    });
    connect(&document, &ClassDocument::studentsChanged, this, [this] {
        if (!storing_)
            studentsChanged_ = true;
    });
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (!storing_)
            showDocumentChange();
    });
}

void EditGridScreen::showDocumentChange() {
    // An edit open in the grid ends storing nothing: the value it began from may be gone.
    abandonEdit();
    const Gradebook& book = session().book();
    int shown = ui_.studentList->currentIndex();
    if (studentsChanged_) {
        fillStudentList();
        shown = std::min<int>(std::max(shown, 0), book.studentCount - 1);
    }
    // The one student whose grades changed comes into view.
    if (changedStudents_.size() == 1 && *changedStudents_.begin() < book.studentCount)
        shown = *changedStudents_.begin();
    studentsChanged_ = false;
    changedStudents_.clear();
    prepareGrids();
    if (shown >= 0)
        selectStudent(shown);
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
        ui_.failLimitLabel->setText(QStringLiteral("70"));
        state.failLimit = ValueCell(QStringLiteral("70"));
        state.announceGradingChanged();
    } else {
        ui_.failLimitLabel->setText(state.failLimit.display());
    }
    prepareGrids();
    refreshStudent();
    // The screen opens, and comes back, with the focus on its first control.
    ui_.studentList->setFocus(Qt::OtherFocusReason);
}

void EditGridScreen::prepareGrids() {
    const Gradebook& book = session().book();
    if (!book.isFullShape())
        return;
    session().classDocument().normalizeWeights();
    ui_.weightGrid->setCellText(0, 0, QStringLiteral("%"));
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        styleCategoryLabel(c);
        ui_.weightGrid->setCellText(c, 0, book.weights[c].display());
    }
    ui_.weightTotalLabel->setText(numberText(book.weightTotal()));
    ui_.weightGrid->setEnabled(true);
    ui_.gradeGrid->changeCells([this] {
        for (int k = 1; k <= Gradebook::MaxGrades; ++k)
            ui_.gradeGrid->setCellText(0, k - 1, QString::number(k));
    });
}

void EditGridScreen::styleCategoryLabel(int category) {
    QLabel* label = ui_.categoryLabels[category - 1];
    const bool weighted = session().book().weights[category].numericValue() > 0;
    QFont font = label->font();
    font.setBold(weighted);
    label->setFont(font);
    EditGridLayout::setTextColour(label, weighted ? Blue : Black);
}

void EditGridScreen::refreshStudent() {
    const Gradebook& book = session().book();
    const int s = currentStudent;
    // Without a student to show (an empty list) there is nothing to do but empty the breakdown.
    if (!book.isFullShape() || s < 0 || s >= book.studentCount || s >= Gradebook::MaxStudents) {
        showBreakdown();
        return;
    }
    const StudentAverageResult result = studentAverage(book, s);
    ui_.gradeGrid->changeCells([&] {
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            const int count = book.gradeCountBound(c);
            // Cells beyond the category's count are left as they are.
            for (int g = 1; g <= count; ++g)
                ui_.gradeGrid->setCellText(c, g - 1, book.grades(g, c, s).display());
        }
    });
    // The category averages change with their tooltips, which the grand average's breakdown words.
    ui_.averageGrid->changeCells([&] {
        for (int c = 1; c <= Gradebook::CategoryCount; ++c)
            ui_.averageGrid->setCellText(c, 0, decimalAverage(result.categoryAverages[c]));
        categoryAverages = result.categoryAverages;
        session().classDocument().storeAverage(s, applyAverageStyle(result.average, shownStyle()));
        showGrandAverage();
    });
}

// The grand average of the student shown, coloured against the failing limit: a top mark green, below the
// limit red, else navy.
void EditGridScreen::showGrandAverage() {
    // The spin control is named for what it changes and tells the limit it stands at as its value.
    ui_.failLimitSpin->setValueText(ui_.failLimitLabel->text());
    const Gradebook& book = session().book();
    const int s = currentStudent;
    if (!book.isFullShape() || s < 0 || s >= book.studentCount || s >= Gradebook::MaxStudents)
        return;
    const ValueCell& average = book.averages[s];
    const bool topMark = isTopMark(average);
    const bool failing = !topMark && isFailing(average, session().failLimit);
    showGrandAverage(average.display(), topMark ? Green : failing ? Red : Navy, failing);
}

// The grand average in its colour; a failing one also says so in words, on the screen beside the value,
// in its tooltip and to a screen reader, which hears a changed average at once.
void EditGridScreen::showGrandAverage(const QString& text, const QColor& colour, bool failing) {
    QLabel* label = ui_.grandAverageLabel;
    EditGridLayout::setTextColour(label, colour);
    label->setText(text);
    const QString limit = session().failLimit.display();
    const QString below = failing ? QStringLiteral("below the failing limit of ") + limit : QString();
    ui_.failingMark->setText(failing ? QStringLiteral("\u25BC below ") + limit : QString());
    ui_.failingMark->setVisible(failing);
    EditGridLayout::setTextColour(ui_.failingMark, Red);
    const QString name = QStringLiteral("Grand Average: ") + text;
    const bool changed = label->accessibleName() != name || label->accessibleDescription() != below;
    label->setAccessibleName(name);
    label->setAccessibleDescription(below);
    showBreakdown();
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// ---- What a screen reader hears of the grids -----------------------------------------------------------

QString EditGridScreen::categoryName(int category) const {
    if (category < 1 || category > Gradebook::CategoryCount)
        return {};
    return ui_.categoryLabels[category - 1]->text();
}

// "Quiz grade 3 for Adams, Ann: 85"; a grade number not given yet is "empty".
QString EditGridScreen::gradeCellName(int row, int column, const QString& text) const {
    if (row == 0)
        return QStringLiteral("Grade ") + text;
    const QString student = ui_.studentList->currentText();
    return QStringLiteral("%1 grade %2%3: %4")
        .arg(categoryName(row), QString::number(column + 1),
             student.isEmpty() ? QString() : QStringLiteral(" for ") + student,
             text.isEmpty() ? QStringLiteral("empty") : text);
}

// "Quiz weight: 10"
QString EditGridScreen::weightCellName(int row, int, const QString& text) const {
    if (row == 0)
        return QStringLiteral("Weight in percent");
    return QStringLiteral("%1 weight: %2")
        .arg(categoryName(row), text.isEmpty() ? QStringLiteral("empty") : text);
}

// "Quiz average: 72.5"
QString EditGridScreen::averageCellName(int row, int, const QString& text) const {
    if (row == 0)
        return QStringLiteral("Category average");
    return QStringLiteral("%1 average: %2")
        .arg(categoryName(row), text.isEmpty() ? QStringLiteral("empty") : text);
}

int EditGridScreen::shownStyle() const {
    return ui_.roundedOption->isChecked() ? RoundedStyle : DecimalStyle;
}

// ---- How the average is made ---------------------------------------------------------------------------

// The breakdown is made in the style the grand average is shown in, so that its last line is the shown
// average; the tooltips of the grand average and of each category average come from it.
void EditGridScreen::showBreakdown() {
    BreakdownPanel* panel = ui_.breakdownPanel;
    panel->showStudent(session().book(), currentStudent, shownStyle());
    // A failing average's tooltip ends with the words that say so.
    const QString below = ui_.grandAverageLabel->accessibleDescription();
    ui_.grandAverageLabel->setToolTip(below.isEmpty() ? panel->wholeText()
                                                      : panel->wholeText() + QChar(10) + below);
    QList<std::pair<QTableWidgetItem*, QString>> changed;
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        QTableWidgetItem* cell = ui_.averageGrid->item(c, 0);
        const QString tip = panel->categoryText(c);
        if (cell && cell->toolTip() != tip)
            changed.append({cell, tip});
    }
    if (!changed.isEmpty())
        ui_.averageGrid->changeCells([&changed] {
            for (const auto& [cell, tip] : changed)
                cell->setToolTip(tip);
        });
}

void EditGridScreen::showBreakdownPanel(bool shown) {
    // The focus leaves a panel being hidden for the button that hid it.
    if (!shown && ui_.breakdownPanel->hasFocus())
        ui_.breakdownButton->setFocus();
    ui_.setBreakdownShown(shown);
}

// ---- Choosing a student -------------------------------------------------------------------------------

void EditGridScreen::fillStudentList(int chosen) {
    abandonEdit();
    const Gradebook& book = session().book();
    const QSignalBlocker hold(ui_.studentList);
    ui_.studentList->clear();
    for (int s = 0; s < book.studentCount && s < book.studentNames.size(); ++s)
        ui_.studentList->addItem(book.studentNames[s]);
    ui_.studentList->setCurrentIndex(chosen < ui_.studentList->count() ? chosen : -1);
    if (ui_.studentList->currentIndex() >= 0)
        currentStudent = ui_.studentList->currentIndex();
}

void EditGridScreen::selectStudent(int position) {
    if (ui_.studentList->currentIndex() == position)
        showChosenStudent();
    else
        ui_.studentList->setCurrentIndex(position);
}

void EditGridScreen::showChosenStudent() {
    abandonEdit();
    currentStudent = ui_.studentList->currentIndex();
    refreshStudent();
}

void EditGridScreen::showNextStudent() {
    abandonEdit();
    const int selected = ui_.studentList->currentIndex();
    ui_.studentList->setCurrentIndex(selected + 1 >= ui_.studentList->count() ? 0 : selected + 1);
    currentStudent = ui_.studentList->currentIndex();
    refreshStudent();
}

bool EditGridScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.studentList && event->type() == QEvent::FocusOut) {
        // Leaving the list with Tab lands on "Next"; Shift+Tab goes back to the control before the list, a
        // click elsewhere goes where it points, and opening its drop-down or switching windows is no leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason && ui_.nextButton->isEnabled())
            ui_.nextButton->setFocus();
    }
    return ChildScreen::eventFilter(watched, event);
}

// ---- Average style and failing limit ------------------------------------------------------------

// The style chosen here is also the one the printed reports use; it is not saved.
void EditGridScreen::chooseAverageStyle(int style) {
    session().averageStyle = static_cast<std::int16_t>(style);
    refreshStudent();
    session().announceGradingChanged();
}

void EditGridScreen::stepFailLimit(double delta) {
    const double limit = leadingNumber(ui_.failLimitLabel->text());
    // The limit stays within 0 to 100; a limit that is not a whole number of tenths stops at the bounds.
    if (delta < 0 ? limit <= 0 : limit >= 100)
        return;
    const QString text = numberText(std::clamp(limit + delta, 0.0, 100.0));
    ui_.failLimitLabel->setText(text);
    session().failLimit = ValueCell(text);
    showGrandAverage();
    session().announceGradingChanged();
}

// ---- Editing a weight or a grade ----------------------------------------------------------------------

int EditGridScreen::selectedSingleRow(GradeGrid* grid, bool singleColumn) {
    const auto ranges = grid->selectedRanges();
    if (ranges.size() != 1 || ranges[0].rowCount() != 1 || (singleColumn && ranges[0].columnCount() != 1))
        return -1;
    return ranges[0].topRow() == 0 ? -1 : ranges[0].topRow();
}

void EditGridScreen::weightGridPressed() {
    const auto ranges = ui_.weightGrid->selectedRanges();
    if (!ranges.isEmpty() && ranges[0].topRow() != 0)
        ui_.weightGrid->setHighlight(true);
}

void EditGridScreen::weightGridClicked() {
    const int row = selectedSingleRow(ui_.weightGrid, false);
    if (row < 0) {
        resetEdit(ui_.weightGrid);
        return;
    }
    editTarget = WeightEdited;
    editColumn = ui_.weightGrid->selectedRanges()[0].leftColumn();
    editRow = row;
    startEdit(ui_.weightGrid->cellText(editRow, editColumn));
}

void EditGridScreen::gradeGridPressed() {
    const auto ranges = ui_.gradeGrid->selectedRanges();
    const QString clicked =
        ui_.gradeGrid->cellText(ui_.gradeGrid->currentRow(), ui_.gradeGrid->currentColumn());
    if (!clicked.isEmpty() && !ranges.isEmpty() && ranges[0].topRow() != 0)
        ui_.gradeGrid->setHighlight(true);
}

void EditGridScreen::gradeGridClicked() {
    const int row = selectedSingleRow(ui_.gradeGrid, true);
    const int column = row < 0 ? -1 : ui_.gradeGrid->selectedRanges()[0].leftColumn();
    // Only grades that exist can be edited: an empty cell is a grade number not given yet.
    if (row < 0 || ui_.gradeGrid->cellText(row, column).isEmpty()) {
        resetEdit(ui_.gradeGrid);
        return;
    }
    editTarget = GradeEdited;
    editColumn = column;
    editRow = row;
    editStudent_ = ui_.studentList->currentIndex();
    startEdit(ui_.gradeGrid->cellText(editRow, editColumn));
}

std::optional<EditGridScreen::GradeColumn> EditGridScreen::chosenGradeColumn() const {
    if (editTarget != GradeEdited || !ui_.editBox->isEnabled())
        return std::nullopt;
    const Gradebook& book = session().book();
    if (!book.isFullShape() || editRow < 1 || editRow > Gradebook::CategoryCount || editColumn < 0 ||
        editColumn >= book.gradeCountBound(editRow))
        return std::nullopt;
    return GradeColumn{editColumn + 1, editRow};
}

void EditGridScreen::showEvent(QShowEvent* event) {
    ChildScreen::showEvent(event);
    emit chosenColumnChanged();
}

void EditGridScreen::hideEvent(QHideEvent* event) {
    ChildScreen::hideEvent(event);
    emit chosenColumnChanged();
}

// A character typed on a cell whose edit has just started replaces the edit's text, as if typed there.
void EditGridScreen::typeIntoEdit(const QString& text) {
    if (!ui_.editBox->isEnabled())
        return;
    ui_.editBox->selectAll();
    ui_.editBox->insert(text);
}

void EditGridScreen::startEdit(const QString& cellText) {
    // The cell's text before the edit, to be put back when the edit ends with an empty box.
    (editTarget == GradeEdited ? savedGradeText : savedWeightText) = cellText;
    ui_.editBox->setEnabled(true);
    ui_.editBox->setFocus();
    ui_.editBox->setText(cellText);
    ui_.editBox->selectAll();
    ui_.nextButton->setEnabled(false);
    ui_.gradeGrid->setEnabled(false);
    ui_.weightGrid->setEnabled(false);
    emit chosenColumnChanged();
}

void EditGridScreen::resetEdit(GradeGrid* grid) {
    grid->setHighlight(false);
    ui_.editBox->clear();
    ui_.editBox->setEnabled(false);
    ui_.enterButton->setEnabled(false);
    ui_.nextButton->setEnabled(true);
    ui_.nextButton->setFocus();
    emit chosenColumnChanged();
}

void EditGridScreen::editTextChanged(const QString& text) {
    // A number too large for the file to keep is refused like any text that is not a number.
    const auto number = parseNumericText(text);
    bool acceptable = number && !isTooLargeForFiles(*number);
    if (editTarget == GradeEdited)
        acceptable = acceptable || text == u"x" || text == u"d";
    if (acceptable) {
        ui_.enterButton->setEnabled(true);
        ui_.enterButton->setDefault(true);
        if (editTarget == GradeEdited)
            ui_.dropButton->setEnabled(true);
    } else if (!text.isEmpty()) {
        ui_.editBox->clear(); // a keystroke that makes the text unacceptable clears the whole box
        return;               // the change to the empty text shows it in the cell
    }
    if (editTarget == GradeEdited)
        ui_.gradeGrid->setCellText(editRow, editColumn, ui_.editBox->text());
    else if (editTarget == WeightEdited)
        ui_.weightGrid->setCellText(editRow, editColumn, ui_.editBox->text());
}

void EditGridScreen::finishEdit() {
    ui_.editBox->clear();
    ui_.editBox->setEnabled(false);
    ui_.enterButton->setEnabled(false);
    ui_.dropButton->setEnabled(false);
    ui_.nextButton->setEnabled(true);
    ui_.gradeGrid->setEnabled(true);
    ui_.weightGrid->setEnabled(true);
    emit chosenColumnChanged();
}

// An edit belongs to the student it began on: choosing another student ends it, storing nothing. The cell
// gets back its text from before the edit.
void EditGridScreen::abandonEdit() {
    if (editTarget == NothingEdited || !ui_.editBox->isEnabled())
        return;
    GradeGrid* grid = editTarget == GradeEdited ? ui_.gradeGrid : ui_.weightGrid;
    grid->setHighlight(false);
    {
        const QSignalBlocker hold(ui_.editBox);
        finishEdit();
    }
    grid->setCellText(editRow, editColumn, editTarget == GradeEdited ? savedGradeText : savedWeightText);
    editTarget = NothingEdited;
    emit chosenColumnChanged();
}

void EditGridScreen::enterEdit() {
    if (editTarget == GradeEdited)
        enterGrade();
    else if (editTarget == WeightEdited)
        enterWeight();
}

void EditGridScreen::enterGrade() {
    ui_.gradeGrid->setHighlight(false);
    const Gradebook& book = session().book();
    const QString text = ui_.editBox->text();
    const int s = editStudent_;
    if (s != ui_.studentList->currentIndex()) {
        abandonEdit(); // never stored into, nor shown in, another student's row
        refreshStudent();
        return;
    }
    if (text.isEmpty() || s < 0 || s >= book.studentCount) {
        finishEdit();
        ui_.gradeGrid->setCellText(editRow, editColumn, savedGradeText);
        ui_.nextButton->setFocus();
        return;
    }
    finishEdit();
    storing_ = true;
    session().classDocument().setGrade(editColumn + 1, editRow, s, text);
    storing_ = false;
    ui_.gradeGrid->setCellText(editRow, editColumn, book.grades(editColumn + 1, editRow, s).display());
    refreshStudent();
    ui_.nextButton->setFocus();
}

void EditGridScreen::enterWeight() {
    ui_.weightGrid->setHighlight(false);
    const QString text = ui_.editBox->text();
    if (text.isEmpty()) {
        finishEdit();
        ui_.weightGrid->setCellText(editRow, editColumn, savedWeightText);
        ui_.nextButton->setFocus();
        return;
    }
    ui_.weightGrid->setCellText(editRow, editColumn, text);
    finishEdit();
    // A weight that is 0 or below is kept as the number 0; any other weight as it was typed.
    storing_ = true;
    session().classDocument().setWeight(editRow, text);
    storing_ = false;
    showWeight(editRow);
    refreshStudent();
    ui_.nextButton->setFocus();
}

void EditGridScreen::showWeight(int category) {
    const Gradebook& book = session().book();
    styleCategoryLabel(category);
    ui_.weightTotalLabel->setText(numberText(book.weightTotal()));
    ui_.weightGrid->setCellText(category, 0, book.weights[category].display());
}

void EditGridScreen::dropGrade() {
    if (editTarget != GradeEdited)
        return;
    ui_.gradeGrid->setHighlight(false);
    const Gradebook& book = session().book();
    const QString text = book.categoryNames.value(editRow) + QStringLiteral(" grade # ") +
                         QString::number(editColumn + 1) + QStringLiteral(" will be dropped") + QChar(10) +
                         QStringLiteral("for all students in ") + session().documentFileName +
                         QStringLiteral(".") + QChar(10) + QStringLiteral("Permanantly when file is saved.");
    const auto answer =
        Messages::ask(this, text, QStringLiteral("Drop a Grade"), QMessageBox::Ok | QMessageBox::Cancel,
                      QMessageBox::Critical, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        ui_.dropButton->setEnabled(false);
        enterEdit();
        return;
    }
    finishEdit();
    storing_ = true;
    session().classDocument().dropGrade(editColumn + 1, editRow);
    storing_ = false;
    refreshStudent();
    ui_.nextButton->setFocus();
}

// Hand-set colours are made readable again on a new palette (a dark or high-contrast desktop).
void EditGridScreen::changeEvent(QEvent* event) {
    ChildScreen::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        EditGridLayout::followPalette(this);
}

void EditGridScreen::keyPressEvent(QKeyEvent* event) {
    // Enter pressed where no button takes it presses the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ui_.enterButton->isDefault() &&
        ui_.enterButton->isEnabled()) {
        event->accept();
        ui_.enterButton->click();
        return;
    }
    ChildScreen::keyPressEvent(event);
}
