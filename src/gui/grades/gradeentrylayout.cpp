/*
 * Builds the Grade Entry controls at fixed pixel positions and leaves them in public pointers for
 * the screen to wire up. The widgets belong to their Qt parents, the two frames and through them
 * the screen, so the layout object deletes nothing. The quantity boxes, Continue, the grade box
 * and Enter start disabled and wait for the screen to enable them; Close works from the start. The
 * tab order is chained last, once every control exists.
 */
#include "gui/grades/gradeentrylayout.h"

#include "gui/common/elidedlabel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <class T> T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The distance from one category row to the next; the controls are 2 pixels lower than this, which
// leaves a gap between rows.
constexpr int RowHeight = 22;

} // namespace

void GradeEntryLayout::setupUi(QWidget* screen) {
    screen->setObjectName(QStringLiteral("frmgradentry"));
    screen->setWindowTitle(QStringLiteral("Grade Entry"));

    auto* quantities = new QGroupBox(QStringLiteral("Category  Quantity"), screen);
    // Fixed space above and below the rows: with 11 categories the height is 46 + 242 + 96 = 384,
    // which holds the hint and Continue under the last row.
    quantities->setGeometry(6, 4, 250, 46 + Gradebook::CategoryCount * RowHeight + 96);
    // Categories count from 1 but the arrays from 0, so category 1 sits at index 0 with y = 22,
    // and category 11 at index 10 with y = 242.
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        const int y = 22 + (c - 1) * RowHeight;
        auto* label = named(new QLabel(Gradebook::fixedCategoryNames().at(c), quantities),
                            QStringLiteral("Label_%1").arg(c));
        label->setGeometry(10, y, 150, RowHeight - 2);
        categoryLabels[c - 1] = label;
        auto* box = named(new QLineEdit(quantities), QStringLiteral("Text_%1").arg(c));
        box->setGeometry(170, y, 40, RowHeight - 2);
        box->setAlignment(Qt::AlignCenter);
        // Two digits allow up to 99; the limit on a category's total is checked by the screen as
        // the quantity is typed.
        box->setMaxLength(2);
        box->setEnabled(false);
        // Named by its category, not by the frame around it.
        label->setBuddy(box);
        box->setAccessibleName(Gradebook::fixedCategoryNames().at(c) + QStringLiteral(" quantity"));
        quantityBoxes[c - 1] = box;
    }
    const int below = 24 + Gradebook::CategoryCount * RowHeight;
    auto* hint =
        named(new QLabel(QStringLiteral("Click on a text box. Type in the number of grades to be "
                                        "entered per student. Click Continue to begin entering grades."),
                         quantities),
              QStringLiteral("Label2"));
    hint->setWordWrap(true);
    hint->setGeometry(10, below, 230, 64);
    continueButton =
        named(new QPushButton(QStringLiteral("C&ontinue"), quantities), QStringLiteral("cmdselectready"));
    continueButton->setGeometry(80, below + 70, 90, 28);
    continueButton->setEnabled(false);

    auto* entry = new QGroupBox(QStringLiteral("Grade Entry"), screen);
    entry->setGeometry(266, 4, 320, 300);
    auto* studentCaption = new QLabel(QStringLiteral("Student#:"), entry);
    studentCaption->setGeometry(10, 24, 70, 20);
    studentNumberLabel = named(new QLabel(entry), QStringLiteral("lblstudentnumber"));
    studentNumberLabel->setGeometry(84, 24, 60, 20);
    studentNameLabel =
        named(new ElidedLabel(QStringLiteral("student name"), entry), QStringLiteral("lblstudname"));
    studentNameLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    studentNameLabel->setGeometry(10, 50, 300, 26);
    auto* gradeCaption = new QLabel(QStringLiteral("Grade#:"), entry);
    gradeCaption->setGeometry(10, 84, 70, 20);
    gradeNumberLabel = named(new QLabel(entry), QStringLiteral("lblgradetotal"));
    gradeNumberLabel->setGeometry(84, 84, 60, 20);

    gradeBox = named(new QLineEdit(entry), QStringLiteral("txtgrade"));
    QFont large = gradeBox->font();
    large.setPointSize(large.pointSize() + 5);
    large.setBold(true);
    gradeBox->setFont(large);
    gradeBox->setAlignment(Qt::AlignCenter);
    // Three characters take "100" and also just fit the "end" the screen writes here; QLineEdit
    // cuts a longer text, even one set by code.
    gradeBox->setMaxLength(3);
    gradeBox->setEnabled(false);
    gradeBox->setGeometry(10, 112, 90, 36);
    gradeBox->setAccessibleName(QStringLiteral("Grade"));
    enterButton = named(new QPushButton(QStringLiteral("E&nter"), entry), QStringLiteral("cmdentergrade"));
    enterButton->setGeometry(110, 116, 90, 28);
    enterButton->setEnabled(false);
    closeButton = named(new QPushButton(QStringLiteral("&Close"), entry), QStringLiteral("cmdexitgradentry"));
    closeButton->setGeometry(210, 116, 90, 28);

    // One text serves both the visible hint and the check box's description for a screen reader,
    // so the two cannot differ.
    const QString classHintText =
        QStringLiteral("When checked the grade entered will be given to all students in the class.");
    classGradeCheck = named(new QCheckBox(QStringLiteral("  ClassGrade"), entry), QStringLiteral("Check1"));
    classGradeCheck->setGeometry(10, 164, 200, 22);
    classGradeCheck->setAccessibleName(QStringLiteral("ClassGrade"));
    classGradeCheck->setAccessibleDescription(classHintText);
    auto* classHint = named(new QLabel(classHintText, entry), QStringLiteral("Label4"));
    classHint->setWordWrap(true);
    classHint->setGeometry(10, 190, 300, 40);

    // setTabOrder() links two widgets at a time, so previous carries the chain along. After this
    // loop it is the last quantity box, which the next loop links to Continue.
    QWidget* previous = nullptr;
    for (QLineEdit* box : quantityBoxes) {
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
    }
    // Reading order: the quantities frame top to bottom, then the entry frame row by row.
    for (QWidget* w : std::initializer_list<QWidget*>{continueButton, gradeBox, enterButton, closeButton,
                                                      classGradeCheck}) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // The taller frame decides the height: with 11 categories the quantities frame ends at 4 + 384
    // - 1 = 387, the entry frame at 303, so the screen is 395 high.
    screen->resize(600, std::max(quantities->geometry().bottom(), entry->geometry().bottom()) + 8);
}
