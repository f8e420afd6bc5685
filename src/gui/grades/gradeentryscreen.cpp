/*
 * Runs grade entry as a small state machine over the entry fields. The quantity boxes are checked
 * as they are typed in, and startEntry() then locks them and opens a grade entry on the class
 * document. nextCategory() looks for the next category with grades to enter and beginCategory()
 * points the fields at its first grade and student. Each enterGrade() stores a grade and moves on
 * by student, then grade number, then category, until nextCategory() runs past the last category
 * and ends the document's entry. unload() ends it as well and gives back what the screen took from
 * the window.
 */
#include "gui/grades/gradeentryscreen.h"

#include "core/records/numbertext.h"
#include "core/session/session.h"
#include "gui/common/charsetfilter.h"
#include "gui/common/elidedlabel.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/grades/editgridlayout.h"
#include "gui/platform/messages.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One list for both activate() and unload(), so that the commands enabled again are exactly those
// disabled.
constexpr WindowHost::Command TakenCommands[] = {WindowHost::Command::Save, WindowHost::Command::SaveAs,
                                                 WindowHost::Command::Print, WindowHost::Command::Backup,
                                                 WindowHost::Command::Close};

} // namespace

// setupUi() must come first: the filters and connections below need its widgets.
GradeEntryScreen::GradeEntryScreen(const ScreenContext& context) : ChildScreen(context) {
    ui_.setupUi(this);
    tag = QStringLiteral("disabled");
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        QLineEdit* box = ui_.quantityBoxes[c - 1];
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, c] { quantityChanged(c); });
    }
    ui_.gradeBox->installEventFilter(this);
    CharsetFilter::install(ui_.gradeBox, context.host);
    connect(ui_.continueButton, &QPushButton::clicked, this, &GradeEntryScreen::startEntry);
    connect(ui_.gradeBox, &QLineEdit::textChanged, this, &GradeEntryScreen::gradeChanged);
    connect(ui_.enterButton, &QPushButton::clicked, this, &GradeEntryScreen::enterGrade);
    // pressed comes before clicked, so the tabs change their looks while the button is still down;
    // the screen closes only on the click.
    connect(ui_.closeButton, &QPushButton::pressed, this, &GradeEntryScreen::giveTabLooks);
    connect(ui_.closeButton, &QPushButton::clicked, this, &GradeEntryScreen::closeScreen);
    connect(ui_.classGradeCheck, &QCheckBox::toggled, this, &GradeEntryScreen::describeGradeAsked);
}

// ---- Opening and closing ----------------------------------------------------------------------------

void GradeEntryScreen::activate() {
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::GradeReport, false);
    for (WindowHost::Command command : TakenCommands)
        host().setCommandEnabled(command, false);
    tag.clear();
    ui_.continueButton->setEnabled(false);
    resetQuantities();
    // The screen opens with the focus on its first control, its "0" chosen so that typing replaces it.
    opening_ = true;
    ui_.quantityBoxes[0]->setFocus(Qt::OtherFocusReason);
    ui_.quantityBoxes[0]->selectAll();
    opening_ = false;
}

void GradeEntryScreen::changeEvent(QEvent* event) {
    ChildScreen::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        EditGridLayout::followPalette(this);
}

// Also runs when Continue was never clicked or when nextCategory() has already ended the entry, so
// endGradeEntry() must cope with having nothing to end. The Edit Grid tab is enabled here too, in
// case the screen goes away in the middle of an entry.
void GradeEntryScreen::unload() {
    session().classDocument().endGradeEntry();
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::GradeReport, true);
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::EditGrid, true);
    for (WindowHost::Command command : TakenCommands)
        host().setCommandEnabled(command, true);
    tag.clear();
}

void GradeEntryScreen::resetQuantities() {
    for (QLineEdit* box : ui_.quantityBoxes) {
        box->setEnabled(true);
        box->setText(QStringLiteral("0"));
    }
    // Must follow the loop: setting "0" runs quantityChanged(), which takes it for a valid
    // quantity and enables Continue.
    ui_.continueButton->setEnabled(false);
}

void GradeEntryScreen::giveTabLooks() {
    host().gradeTabs().setSelected(GradeTabStrip::GradeEntry, false);
    host().gradeTabs().setSelected(GradeTabStrip::EditGrid, true);
}

void GradeEntryScreen::closeScreen() {
    giveTabLooks();
    // The Edit Grid below becomes active again and shows the class with the new grades.
    host().screens().close(this);
}

// ---- The quantities ---------------------------------------------------------------------------------

int GradeEntryScreen::categoryOf(QObject* box) const {
    for (int c = 1; c <= Gradebook::CategoryCount; ++c)
        if (ui_.quantityBoxes[c - 1] == box)
            return c;
    // 0 is no category, so eventFilter() can use the result directly as a test for a quantity box.
    return 0;
}

// Accepts only the digits 0 to 9, not those of other scripts, and no sign. With the box's
// two-character limit, toInt() on an accepted text gives 0 to 99.
bool GradeEntryScreen::isWholeNumber(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

bool GradeEntryScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.gradeBox && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // gradeChanged() sets both states together, so Enter is clicked only for an acceptable
            // grade. The key is consumed either way and goes no further.
            if (ui_.enterButton->isDefault() && ui_.enterButton->isEnabled())
                ui_.enterButton->click();
            else
                Messages::beep();
            return true;
        }
    }
    if (const int c = categoryOf(watched)) {
        auto* box = ui_.quantityBoxes[c - 1];
        if (event->type() == QEvent::FocusIn) {
            // Focus coming back when a message box closes is no new visit to the box.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason && !opening_)
                quantityFocusIn(c);
        } else if (event->type() == QEvent::FocusOut && box->text().isEmpty()) {
            // Leaves no visited box blank. The new text passes through quantityChanged() like a
            // typed one, so it enables Continue.
            box->setText(QStringLiteral("0"));
        }
    }
    return ChildScreen::eventFilter(watched, event);
}

// A visit empties the box so that typing starts afresh. A category already at the maximum keeps
// its text and gets the message instead.
void GradeEntryScreen::quantityFocusIn(int category) {
    const Gradebook& book = session().book();
    if (book.gradeCounts[category].numericValue() >= Gradebook::MaxGrades) {
        Messages::ask(
            this,
            QStringLiteral("This grade type has reached the maximum\nallowable totalgrades of 45!\n\n"
                           "No more grades can be entered."),
            QStringLiteral("Already 45..."), QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    ui_.quantityBoxes[category - 1]->clear();
}

void GradeEntryScreen::quantityChanged(int category) {
    QLineEdit* box = ui_.quantityBoxes[category - 1];
    const QString text = box->text();
    // Only a whole number is a quantity: anything else (a letter, a sign, a point) empties the box, so
    // that the count added and the grades asked for stay the same number.
    if (!isWholeNumber(text)) {
        // clear() emits textChanged and so calls this method again, now with an empty text; that
        // inner call stops here.
        if (!text.isEmpty())
            box->clear();
        return;
    }
    ui_.continueButton->setEnabled(true);
    const double existing = session().book().gradeCounts[category].numericValue();
    // Checked at each keystroke against the grades the class already has: with 40 existing, typing
    // 6 makes 46, so the message asks for 5 or less and the box is emptied. Continue stays
    // enabled, and nextCategory() reads an empty box as 0.
    if (existing + text.toInt() > Gradebook::MaxGrades) {
        Messages::ask(this,
                      QStringLiteral("Total grades exceeds the allowable maximum of 45!\n\nPlease enter ") +
                          numberText(Gradebook::MaxGrades - existing) + QStringLiteral(" or less."),
                      QStringLiteral("Over 45..."), QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok);
        box->clear();
    }
}

// ---- Entering the grades ----------------------------------------------------------------------------

void GradeEntryScreen::startEntry() {
    // Everything entered from here to the end is one step of the class, a change from this moment.
    session().classDocument().beginGradeEntry();
    // nextCategory() reads each quantity only when its turn comes, so the boxes must not change
    // during entry.
    for (QLineEdit* box : ui_.quantityBoxes)
        box->setEnabled(false);
    ui_.continueButton->setEnabled(false);
    ui_.closeButton->setEnabled(false);
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::EditGrid, false);
    entryQuantity = 0;
    // nextCategory() increments before it looks, so 0 makes it start with category 1.
    entryCategory = 0;
    entryGradeCounter = 0;
    nextCategory();
}

// Moves on to the next category that has grades to enter, passing over zero and refused
// quantities. When none is left entryCategory stands one past the last, which enterGrade() takes
// as the end. If every quantity is 0, that happens straight from startEntry().
void GradeEntryScreen::nextCategory() {
    ClassDocument& document = session().classDocument();
    while (++entryCategory <= Gradebook::CategoryCount) {
        const int quantity = ui_.quantityBoxes[entryCategory - 1]->text().toInt();
        // Read before addGrades(), since the new grades are numbered after the ones the category
        // had until now.
        const double existing = document.book().gradeCounts[entryCategory].numericValue();
        // The document refuses a quantity that would take the category over 45: none of it is asked for.
        if (document.addGrades(entryCategory, quantity) && quantity > 0) {
            entryQuantity = static_cast<std::int16_t>(quantity);
            entryGradeNumber = static_cast<int>(existing);
            beginCategory();
            return;
        }
    }
    document.endGradeEntry();
    ui_.gradeBox->setText(QStringLiteral("end"));
    ui_.gradeBox->setEnabled(false);
    ui_.enterButton->setEnabled(false);
    showEntryFinished();
}

void GradeEntryScreen::beginCategory() {
    // Enabled before it gets the focus, which a disabled widget cannot take; gradeChanged() also
    // accepts nothing while the box is disabled.
    ui_.gradeBox->setEnabled(true);
    ui_.gradeBox->setFocus();
    EditGridLayout::setTextColour(ui_.categoryLabels[entryCategory - 1], 0, 0, 255);
    ui_.studentNumberLabel->setText(QStringLiteral("1"));
    // entryGradeNumber still holds the count of earlier grades here and is raised below: with 3
    // existing grades the label shows 4 and the field becomes 4.
    ui_.gradeNumberLabel->setText(QString::number(entryGradeNumber + 1));
    entryStudent = 0;
    entryStudentNumber = 1;
    entryGradeCounter = 1;
    ++entryGradeNumber;
    ui_.studentNameLabel->setText(session().book().studentNames.value(0));
    describeGradeAsked();
}

// The grade box tells a screen reader the grade it asks for: "Quiz grade 3 for Adams, Ann".
void GradeEntryScreen::describeGradeAsked() {
    QString asked;
    // Outside an entry the description stays empty. The three texts go into one arg() call, so a
    // "%" sequence inside a name is not taken for a placeholder.
    if (entryCategory >= 1 && entryCategory <= Gradebook::CategoryCount && ui_.gradeBox->isEnabled())
        asked = QStringLiteral("%1 grade %2 for %3")
                    .arg(ui_.categoryLabels[entryCategory - 1]->text(), ui_.gradeNumberLabel->text(),
                         ui_.classGradeCheck->isChecked() ? QStringLiteral("the whole class")
                                                          : ui_.studentNameLabel->text());
    // No event for an unchanged description, so a screen reader is not told the same thing twice.
    if (ui_.gradeBox->accessibleDescription() == asked)
        return;
    ui_.gradeBox->setAccessibleDescription(asked);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(ui_.gradeBox, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// The zeros remain only when no grade was asked for at all; after a real entry enterGrade()
// replaces them with its own closing texts.
void GradeEntryScreen::showEntryFinished() {
    ui_.studentNameLabel->setText(QStringLiteral("0"));
    for (QLabel* label : {ui_.studentNumberLabel, ui_.gradeNumberLabel})
        label->setText(QStringLiteral("0"));
    ui_.gradeBox->setText(QStringLiteral("end"));
    ui_.closeButton->setEnabled(true);
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::EditGrid, true);
}

// Also runs when code changes the text. Enabled and default go together because the Return key in
// eventFilter() needs both.
void GradeEntryScreen::gradeChanged(const QString& text) {
    const bool acceptable = ui_.gradeBox->isEnabled() && (isNumericText(text) || text == u"x");
    ui_.enterButton->setEnabled(acceptable);
    ui_.enterButton->setDefault(acceptable);
}

void GradeEntryScreen::enterGrade() {
    const Gradebook& book = session().book();
    if (entryCategory < 1 || entryCategory > Gradebook::CategoryCount)
        return;
    if (ui_.classGradeCheck->isChecked()) {
        oneClassGrade();
    } else {
        session().classDocument().setGrade(entryGradeNumber, entryCategory, entryStudent,
                                           ui_.gradeBox->text());
        ui_.gradeBox->clear();
        ++entryStudent;
    }
    ++entryStudentNumber;
    // Past the last student the next grade number starts again at the first: with 30 students,
    // number 30 becomes 31 and goes back to 1. A class grade always lands here, since
    // oneClassGrade() has already added the student count.
    if (entryStudentNumber > book.studentCount) {
        ++entryGradeCounter;
        ++entryGradeNumber;
        entryStudentNumber = 1;
        entryStudent = 0;
    }
    // The counter starts at 1, so with a quantity of 2 the category is finished when it reaches 3.
    if (entryGradeCounter > entryQuantity) {
        // The label goes back to black before nextCategory() changes entryCategory, which is what
        // finds it.
        EditGridLayout::setTextColour(ui_.categoryLabels[entryCategory - 1], 0, 0, 0);
        nextCategory();
    }
    // True only when nextCategory() found nothing more; otherwise the fields already point at the
    // next grade to ask for, in this category or a new one.
    if (entryCategory > Gradebook::CategoryCount) {
        ui_.studentNumberLabel->clear();
        ui_.gradeNumberLabel->clear();
        ui_.studentNameLabel->setText(QStringLiteral("student name"));
        ui_.gradeBox->setText(QStringLiteral("end"));
        ui_.closeButton->setEnabled(true);
        // With the category past the last, this empties the description.
        describeGradeAsked();
        return;
    }
    ui_.studentNumberLabel->setText(QString::number(entryStudentNumber));
    ui_.studentNameLabel->setText(book.studentNames.value(entryStudent));
    ui_.gradeNumberLabel->setText(QString::number(entryGradeNumber));
    describeGradeAsked();
    // Clicking Enter may have moved the focus to the button; the next grade is typed in the box.
    ui_.gradeBox->setFocus();
}

// Leaves the student number beyond the class on purpose: at student 5 of 30 it becomes 35, and
// enterGrade() then moves to the next grade number. Called alone, it would leave the entry fields
// in that halfway state.
void GradeEntryScreen::oneClassGrade() {
    session().classDocument().setClassGrade(entryGradeNumber, entryCategory, ui_.gradeBox->text());
    entryStudentNumber += session().book().studentCount;
    ui_.gradeBox->clear();
}
