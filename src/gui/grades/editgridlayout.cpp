#include "gui/grades/editgridlayout.h"

#include "core/grades/gradebook.h"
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
constexpr int GridRows = Gradebook::CategoryCount + 1;

template <class T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

void EditGridLayout::setTextColour(QWidget* widget, int red, int green, int blue) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, QColor(red, green, blue));
    widget->setPalette(colours);
}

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
    QWidget* order[] = {combo1,  cmdnextstudent, txtweight, cmdweight, cmddrop,
                        spnfail, option1,        option2,   grdweight, grdscores};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    screen->resize(Width, GridTop + grdscores->fullHeight() + 24);
}

void EditGridLayout::setupTopBand() {
    addLabel("lblstudentlist", QStringLiteral("Student List"), 6, 4, 144, 16);
    combo1 = named(new QComboBox(screen_), "Combo1");
    combo1->setEditable(false);
    combo1->setGeometry(6, 22, 144, 26);

    cmdnextstudent = named(new QPushButton(QStringLiteral("&Next"), screen_), "cmdnextstudent");
    cmdnextstudent->setGeometry(154, 22, 54, 26);

    addLabel("lblgrandavehead", QStringLiteral("Grand Average"), 214, 4, 94, 16);
    lblgrandave = addLabel("lblgrandave", QString(), 214, 22, 84, 26);
    lblgrandave->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblgrandave->setAlignment(Qt::AlignCenter);
    QFont big = lblgrandave->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    lblgrandave->setFont(big);
    setTextColour(lblgrandave, 0, 0, 128);

    addLabel("lbleditbox", QStringLiteral("Edit Box"), 314, 4, 60, 16);
    txtweight = named(new QLineEdit(screen_), "txtweight");
    txtweight->setMaxLength(3);
    txtweight->setAlignment(Qt::AlignCenter);
    txtweight->setGeometry(314, 22, 46, 26);
    txtweight->setEnabled(false);

    cmdweight = named(new QPushButton(QStringLiteral("&Enter"), screen_), "cmdweight");
    cmdweight->setGeometry(364, 22, 54, 26);
    cmdweight->setEnabled(false);
    cmddrop = named(new QPushButton(QStringLiteral("&Drop"), screen_), "cmddrop");
    cmddrop->setGeometry(364, 52, 54, 26);
    cmddrop->setEnabled(false);
    // Enter on a focused button presses that button.
    for (QPushButton* button : {cmdnextstudent, cmdweight, cmddrop})
        button->setAutoDefault(true);

    addLabel("lblfailhead", QStringLiteral("Failing Below"), 426, 4, 90, 16);
    lblfail = addLabel("lblfail", QString(), 426, 22, 50, 26);
    lblfail->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblfail->setAlignment(Qt::AlignCenter);
    spnfail = named(new SpinButton(screen_), "spnfail");
    spnfail->setGeometry(478, 20, 22, 30);
    spnfail->upButton()->setToolTip(QStringLiteral("Raise the failing limit by 0.1"));
    spnfail->downButton()->setToolTip(QStringLiteral("Lower the failing limit by 0.1"));

    fraaverage = named(new QGroupBox(QStringLiteral("Average"), screen_), "fraaverage");
    fraaverage->setGeometry(520, 2, 114, 62);
    option1 = named(new QRadioButton(QStringLiteral("Decimal"), fraaverage), "Option1");
    option1->setGeometry(8, 18, 100, 20);
    option1->setChecked(true);
    option2 = named(new QRadioButton(QStringLiteral("Rounded"), fraaverage), "Option2");
    option2->setGeometry(8, 38, 100, 20);
    QLabel* note = addLabel("lblprintingnote", QStringLiteral("(also used in printing)"), 500, 64, 136, 16);
    note->setAlignment(Qt::AlignCenter);
    QFont small = note->font();
    small.setPointSize(std::max(6, small.pointSize() - 1));
    note->setFont(small);

    cmdrefresh = named(new QPushButton(QStringLiteral("Refresh"), screen_), "cmdrefresh");
    cmdrefresh->setVisible(false);
}

void EditGridLayout::setupLowerBand() {
    constexpr int labelX = 6;
    constexpr int labelWidth = 116;
    constexpr int weightX = labelX + labelWidth + 2;
    constexpr int weightWidth = 44;
    constexpr int scoresX = weightX + weightWidth + 4;
    constexpr int averageWidth = 62;
    constexpr int averageX = Width - 6 - averageWidth;
    constexpr int scoresWidth = averageX - 4 - scoresX;

    grdweight = named(new GradeGrid(GridRows, 1, screen_), "grdweight");
    grdweight->setGeometry(weightX, GridTop, weightWidth, grdweight->fullHeight());
    grdweight->setColumnWidth(0, weightWidth - 2 * grdweight->frameWidth());
    grdweight->setFixedLook(false);
    grdweight->setHighlight(false);

    grdscores = named(new GradeGrid(GridRows, Gradebook::MaxGrades, screen_), "grdscores");
    grdscores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdscores->setGeometry(scoresX, GridTop, scoresWidth, grdscores->fullHeight());
    grdscores->horizontalHeader()->setDefaultSectionSize(34);
    grdscores->setFixedLook(false);
    grdscores->setHighlight(false);

    // Column 0 holds the category averages; column 1 is kept but not shown.
    grdaverage = named(new GradeGrid(GridRows, 2, screen_), "grdaverage");
    grdaverage->setGeometry(averageX, GridTop, averageWidth, grdaverage->fullHeight());
    grdaverage->setColumnWidth(0, averageWidth - 2 * grdaverage->frameWidth());
    grdaverage->setColumnHidden(1, true);
    grdaverage->setColumnAlignment(0, Qt::AlignLeft);
    grdaverage->setFixedLook(true);
    grdaverage->setSelectionMode(QAbstractItemView::NoSelection);
    grdaverage->setFocusPolicy(Qt::NoFocus);

    // The heading and the category labels stand on the rows of the grids.
    const int rowY = GridTop + grdweight->frameWidth();
    addLabel("lblcategoryhead", QStringLiteral("Grade Category"), labelX, rowY, labelWidth,
             GradeGrid::RowHeight)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < Gradebook::CategoryCount; ++i) {
        label20[i] = addLabel("", Gradebook::fixedCategoryNames().at(i + 1), labelX,
                              rowY + (i + 1) * GradeGrid::RowHeight, labelWidth, GradeGrid::RowHeight);
        label20[i]->setObjectName(QStringLiteral("Label20_%1").arg(i));
        label20[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColour(label20[i], 0, 0, 0);
    }

    const int belowY = GridTop + grdweight->fullHeight() + 2;
    lblweighttotal = addLabel("lblweighttotal", QString(), weightX, belowY, weightWidth, 20);
    lblweighttotal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblweighttotal->setAlignment(Qt::AlignCenter);
    addLabel("lblavghead", QStringLiteral("avg."), averageX, belowY, averageWidth, 20)
        ->setAlignment(Qt::AlignCenter);
}
