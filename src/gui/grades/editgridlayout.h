#pragma once

#include <QString>
#include <array>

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
// tab order. The grids' rows and the category labels share one row height so that they line up.
class EditGridLayout {
public:
    void setupUi(QWidget* screen);

    // The colour of a label's text.
    static void setTextColour(QWidget* widget, int red, int green, int blue);

    QComboBox* combo1 = nullptr;
    QPushButton* cmdnextstudent = nullptr;
    QLabel* lblgrandave = nullptr;
    QLineEdit* txtweight = nullptr;
    QPushButton* cmdweight = nullptr;
    QPushButton* cmddrop = nullptr;
    QLabel* lblfail = nullptr;
    SpinButton* spnfail = nullptr;
    QGroupBox* fraaverage = nullptr;
    QRadioButton* option1 = nullptr;
    QRadioButton* option2 = nullptr;
    std::array<QLabel*, 11> label20{};
    GradeGrid* grdweight = nullptr;
    GradeGrid* grdscores = nullptr;
    GradeGrid* grdaverage = nullptr;
    QLabel* lblweighttotal = nullptr;
    QPushButton* cmdrefresh = nullptr;

private:
    void setupTopBand();
    void setupLowerBand();
    QLabel* addLabel(const char* name, const QString& text, int x, int y, int width, int height);

    QWidget* screen_ = nullptr;
};
