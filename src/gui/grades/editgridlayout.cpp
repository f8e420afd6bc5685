/*
 * Creates the Edit Grid's widgets as children of one screen and places them at fixed pixel
 * positions, without Qt layouts. setupUi() stores the screen, builds the top band and then the
 * lower band, and finally links the tab order and sets the height, which need the finished
 * widgets. It has to run before setBreakdownShown(), which uses the stored height and the panel.
 * Text colours follow a separate path: setTextColour() remembers the wanted colour on the widget,
 * and followPalette() later adapts it to a new background.
 */
#include "gui/grades/editgridlayout.h"

#include "core/grades/gradebook.h"
#include "gui/common/breakdownpanel.h"
#include "gui/common/elidedcombobox.h"
#include "gui/common/readablecolour.h"
#include "gui/grades/gradegrid.h"
#include "gui/grades/spinbutton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int Width = 640;
// Where the lower band starts: the heading row of the three grids and of the category labels.
constexpr int GridTop = 86;
// One heading row plus one row for each category, so the category with label index i stands in
// grid row i + 1.
constexpr int GridRows = Gradebook::CategoryCount + 1;

// Returns the widget it was given, with its own type, so that creating, naming and storing it fit
// in one expression.
template <class T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The dynamic property that keeps the colour a widget's text was meant to have.
constexpr char WantedColour[] = "wantedTextColour";

// Changes the active and inactive groups only; a disabled widget keeps the palette's own disabled
// text colour.
void applyTextColour(QWidget* widget, const QColor& wanted, const QColor& background) {
    QPalette colours = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::WindowText, ReadableColour::on(wanted, background));
    widget->setPalette(colours);
}

} // namespace

void EditGridLayout::setTextColour(QWidget* widget, int red, int green, int blue) {
    setTextColour(widget, QColor(red, green, blue));
}

void EditGridLayout::setTextColour(QWidget* widget, const QColor& wanted) {
    // The colour is stored as asked for, before any adjustment. Each palette change therefore
    // starts again from, say, 0, 0, 128 and not from an already adjusted shade, so the colour does
    // not drift over several changes.
    widget->setProperty(WantedColour, wanted);
    applyTextColour(widget, wanted, widget->palette().color(QPalette::Window));
}

// A new palette reaches root before its children: their text stands on root's new window colour.
void EditGridLayout::followPalette(QWidget* root) {
    const QColor background = root->palette().color(QPalette::Window);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant wanted = widget->property(WantedColour);
        // The search goes through all descendants. Those whose colour was not set through
        // setTextColour() lack the property, give an invalid value and are left alone.
        if (wanted.isValid())
            applyTextColour(widget, wanted.value<QColor>(), background);
    }
}

// The label becomes a child of screen_, so setupUi() must have stored the screen before this is
// called.
QLabel* EditGridLayout::addLabel(const char* name, const QString& text, int x, int y, int width, int height) {
    auto* label = named(new QLabel(text, screen_), name);
    label->setGeometry(x, y, width, height);
    return label;
}

void EditGridLayout::setupUi(QWidget* screen) {
    screen_ = screen;
    screen->setObjectName(QStringLiteral("frmlistbox"));
    screen->setWindowTitle(QStringLiteral("Edit Grid"));
    setupTopBand();
    setupLowerBand();
    // Reading order: the first row of the top band left to right, then its second row, then the grids.
    QWidget* order[] = {studentList,   nextButton,    editBox,       enterButton,
                        failLimitSpin, decimalOption, roundedOption, breakdownButton,
                        dropButton,    weightGrid,    gradeGrid,     breakdownPanel};
    // Links neighbours in pairs: twelve widgets give eleven links, and i + 1 stops the loop before
    // it reads past the end. The averages grid is left out because it takes no focus.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The row below the grids starts 2 pixels under the weight grid and is 20 high. The 24 covers
    // those 22 and leaves 2 over when both grids are equally high.
    compactHeight_ = GridTop + gradeGrid->fullHeight() + 24;
    screen->resize(Width, compactHeight_);
}

void EditGridLayout::setBreakdownShown(bool shown) {
    breakdownCaption->setVisible(shown);
    breakdownPanel->setVisible(shown);
    // bottom() is the last pixel row inside the panel, so 1 is added to get its lower edge and 6
    // for a margin. A panel at y 300 with height 118 has its bottom at 417, which makes the screen
    // 424 high.
    screen_->resize(Width, shown ? breakdownPanel->geometry().bottom() + 1 + 6 : compactHeight_);
}

void EditGridLayout::setupTopBand() {
    QLabel* listCaption = addLabel("lblstudentlist", QStringLiteral("Student List"), 6, 4, 144, 16);
    studentList = named(new ElidedComboBox(screen_), "Combo1");
    listCaption->setBuddy(studentList);
    studentList->setAccessibleName(QStringLiteral("Student List"));
    studentList->setEditable(false);
    studentList->setGeometry(6, 22, 144, 26);

    nextButton = named(new QPushButton(QStringLiteral("&Next"), screen_), "cmdnextstudent");
    nextButton->setGeometry(154, 22, 54, 26);
    breakdownButton = named(new QPushButton(QStringLiteral("Ho&w?"), screen_), "cmdbreakdown");
    breakdownButton->setGeometry(154, 52, 54, 26);
    breakdownButton->setCheckable(true);
    breakdownButton->setToolTip(QStringLiteral("Shows or hides how the grand average is made (F3)"));

    addLabel("lblgrandavehead", QStringLiteral("Grand Average"), 214, 4, 94, 16);
    grandAverageLabel = addLabel("lblgrandave", QString(), 214, 22, 84, 26);
    grandAverageLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grandAverageLabel->setAlignment(Qt::AlignCenter);
    QFont big = grandAverageLabel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    grandAverageLabel->setFont(big);
    setTextColour(grandAverageLabel, 0, 0, 128);
    failingMark = addLabel("lblfailmark", QString(), 214, 50, 94, 16);
    failingMark->setAlignment(Qt::AlignCenter);
    failingMark->hide();

    QLabel* editCaption = addLabel("lbleditbox", QStringLiteral("Edit Box"), 314, 4, 60, 16);
    editBox = named(new QLineEdit(screen_), "txtweight");
    editCaption->setBuddy(editBox);
    editBox->setMaxLength(3);
    editBox->setAlignment(Qt::AlignCenter);
    editBox->setGeometry(314, 22, 46, 26);
    editBox->setEnabled(false);

    enterButton = named(new QPushButton(QStringLiteral("&Enter"), screen_), "cmdweight");
    enterButton->setGeometry(364, 22, 54, 26);
    enterButton->setEnabled(false);
    dropButton = named(new QPushButton(QStringLiteral("&Drop"), screen_), "cmddrop");
    dropButton->setGeometry(364, 52, 54, 26);
    dropButton->setEnabled(false);
    // Enter on a focused button presses that button.
    for (QPushButton* button : {nextButton, breakdownButton, enterButton, dropButton})
        button->setAutoDefault(true);

    addLabel("lblfailhead", QStringLiteral("Failing Below"), 426, 4, 90, 16);
    failLimitLabel = addLabel("lblfail", QString(), 426, 22, 50, 26);
    failLimitLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    failLimitLabel->setAlignment(Qt::AlignCenter);
    failLimitSpin = named(new SpinButton(screen_), "spnfail");
    failLimitSpin->setGeometry(478, 20, 22, 30);
    failLimitSpin->upButton()->setToolTip(QStringLiteral("Raise the failing limit by 0.1"));
    failLimitSpin->downButton()->setToolTip(QStringLiteral("Lower the failing limit by 0.1"));
    failLimitSpin->setAccessibleName(QStringLiteral("Failing limit"));

    averageFrame = named(new QGroupBox(QStringLiteral("Average"), screen_), "fraaverage");
    averageFrame->setGeometry(520, 2, 114, 62);
    // The frame is the parent of both options. That makes them exclude each other, and their
    // positions count from the frame's corner: x 8 here lies at 528 on the screen.
    decimalOption = named(new QRadioButton(QStringLiteral("Decimal"), averageFrame), "Option1");
    decimalOption->setGeometry(8, 18, 100, 20);
    decimalOption->setChecked(true);
    roundedOption = named(new QRadioButton(QStringLiteral("Rounded"), averageFrame), "Option2");
    roundedOption->setGeometry(8, 38, 100, 20);
    QLabel* note = addLabel("lblprintingnote", QStringLiteral("(also used in printing)"), 500, 64, 136, 16);
    note->setAlignment(Qt::AlignCenter);
    QFont small = note->font();
    // Keeps the note at 6 points or more: 9 becomes 8, and 6 stays 6. A font sized in pixels
    // reports -1 as its point size and also ends at 6.
    small.setPointSize(std::max(6, small.pointSize() - 1));
    note->setFont(small);

    refreshButton = named(new QPushButton(QStringLiteral("Refresh"), screen_), "cmdrefresh");
    refreshButton->setVisible(false);
}

void EditGridLayout::setupLowerBand() {
    constexpr int labelX = 6;
    constexpr int labelWidth = 116;
    constexpr int weightX = labelX + labelWidth + 2;
    constexpr int weightWidth = 44;
    constexpr int scoresX = weightX + weightWidth + 4;
    constexpr int averageWidth = 62;
    constexpr int averageX = Width - 6 - averageWidth;
    // The score grid gets what the other columns leave over. The weights start at 6 + 116 + 2 =
    // 124, the scores at 124 + 44 + 4 = 172 and the averages at 640 - 6 - 62 = 572, so 572 - 4 -
    // 172 = 396 remain. Widening another column narrows this one.
    constexpr int scoresWidth = averageX - 4 - scoresX;

    weightGrid = named(new GradeGrid(GridRows, 1, screen_), "grdweight");
    weightGrid->setGeometry(weightX, GridTop, weightWidth, weightGrid->fullHeight());
    // The frame takes its width on both sides, so the column is made that much narrower to fit
    // inside. With a frame of 1 pixel it is 42 wide.
    weightGrid->setColumnWidth(0, weightWidth - 2 * weightGrid->frameWidth());
    weightGrid->setFixedLook(false);
    weightGrid->setHighlight(false);
    weightGrid->setAccessibleName(QStringLiteral("Category weights"));

    gradeGrid = named(new GradeGrid(GridRows, Gradebook::MaxGrades, screen_), "grdscores");
    // Showing the scroll bar at all times keeps the area for the rows at one height, whatever the
    // column widths are.
    gradeGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    gradeGrid->setGeometry(scoresX, GridTop, scoresWidth, gradeGrid->fullHeight());
    gradeGrid->horizontalHeader()->setDefaultSectionSize(34);
    gradeGrid->setFixedLook(false);
    gradeGrid->setHighlight(false);
    gradeGrid->setAccessibleName(QStringLiteral("Grades"));

    // Column 0 holds the category averages; column 1 is kept but not shown.
    averageGrid = named(new GradeGrid(GridRows, 2, screen_), "grdaverage");
    averageGrid->setGeometry(averageX, GridTop, averageWidth, averageGrid->fullHeight());
    averageGrid->setColumnWidth(0, averageWidth - 2 * averageGrid->frameWidth());
    averageGrid->setColumnHidden(1, true);
    averageGrid->setColumnAlignment(0, Qt::AlignLeft);
    averageGrid->setFixedLook(true);
    averageGrid->setSelectionMode(QAbstractItemView::NoSelection);
    averageGrid->setFocusPolicy(Qt::NoFocus);
    averageGrid->setAccessibleName(QStringLiteral("Category averages"));

    // The heading and the category labels stand on the rows of the grids.
    const int rowY = GridTop + weightGrid->frameWidth();
    addLabel("lblcategoryhead", QStringLiteral("Grade Category"), labelX, rowY, labelWidth,
             GradeGrid::RowHeight)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < Gradebook::CategoryCount; ++i) {
        // Entry 0 of the names is skipped, and the label is placed one row down, beside grid row i
        // + 1. The heading label takes the row above the first category.
        categoryLabels[i] = addLabel("", Gradebook::fixedCategoryNames().at(i + 1), labelX,
                                     rowY + (i + 1) * GradeGrid::RowHeight, labelWidth, GradeGrid::RowHeight);
        // Replaces the empty name passed above, since the index has to be put into the text: the
        // first label becomes Label20_0.
        categoryLabels[i]->setObjectName(QStringLiteral("Label20_%1").arg(i));
        categoryLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColour(categoryLabels[i], 0, 0, 0);
    }

    const int belowY = GridTop + weightGrid->fullHeight() + 2;
    weightTotalLabel = addLabel("lblweighttotal", QString(), weightX, belowY, weightWidth, 20);
    weightTotalLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    weightTotalLabel->setAlignment(Qt::AlignCenter);
    addLabel("lblavghead", QStringLiteral("avg."), averageX, belowY, averageWidth, 20)
        ->setAlignment(Qt::AlignCenter);

    // Room for the category lines of a usual class; a longer breakdown scrolls.
    breakdownCaption = addLabel("lblbreakdownhead", QStringLiteral("How the grand average is made"), labelX,
                                belowY + 24, 300, 16);
    breakdownPanel = named(new BreakdownPanel(screen_), "lblbreakdown");
    // The caption starts at 24 and is 16 high, so it ends at 40, and the panel follows 2 pixels
    // below.
    breakdownPanel->setGeometry(labelX, belowY + 42, Width - 2 * labelX, 118);
    breakdownCaption->setBuddy(breakdownPanel);
    // Both start hidden to match compactHeight_, which has no room for them; setBreakdownShown()
    // later switches the two together with the height.
    breakdownCaption->hide();
    breakdownPanel->hide();
}
