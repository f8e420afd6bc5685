#pragma once

#include "core/grades/gradebook.h"

#include <QColor>
#include <QString>
#include <array>

class BreakdownPanel;
class GradeGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SpinButton;

// The controls of the Edit Grid, placed on the screen with their captions, states at creation, sizes and
// tab order (reading order: the top band row by row, then the grids), and with accessible names taken from
// their captions. The grids' rows and the category labels share one row height so that they line up. The
// panel telling how the grand average is made lies under the grids; it starts hidden, and the screen grows by
// its height while it is shown.
class EditGridLayout {
public:
    void setupUi(QWidget* screen);
    // Shows or hides the breakdown panel with its caption, the screen's height following.
    void setBreakdownShown(bool shown);

    // The colour of a label's text: the wanted colour, or the nearest of its hue that reads well on the
    // label's background in the current palette. The wanted colour is kept with the widget, so that
    // followPalette() can make it readable again.
    static void setTextColour(QWidget* widget, int red, int green, int blue);
    static void setTextColour(QWidget* widget, const QColor& wanted);
    // Makes the text colours set on root's children readable on root's current palette (the window colour
    // they stand on).
    static void followPalette(QWidget* root);

    QComboBox* studentList = nullptr;
    QPushButton* nextButton = nullptr;
    QLabel* grandAverageLabel = nullptr;
    QLabel* failingMark = nullptr; // says, beside a failing grand average, that it is below the limit
    QLineEdit* editBox = nullptr;
    QPushButton* enterButton = nullptr;
    QPushButton* dropButton = nullptr;
    QLabel* failLimitLabel = nullptr;
    SpinButton* failLimitSpin = nullptr;
    QGroupBox* averageFrame = nullptr;
    QRadioButton* decimalOption = nullptr;
    QRadioButton* roundedOption = nullptr;
    std::array<QLabel*, Gradebook::CategoryCount> categoryLabels{};
    GradeGrid* weightGrid = nullptr;
    GradeGrid* gradeGrid = nullptr;
    GradeGrid* averageGrid = nullptr;
    QLabel* weightTotalLabel = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* breakdownButton = nullptr; // checked while the breakdown panel is shown
    QLabel* breakdownCaption = nullptr;
    BreakdownPanel* breakdownPanel = nullptr;

private:
    void setupTopBand();
    void setupLowerBand();
    QLabel* addLabel(const char* name, const QString& text, int x, int y, int width, int height);

    QWidget* screen_ = nullptr;
    int compactHeight_ = 0; // the screen's height without the breakdown panel
};
