#pragma once

#include "core/grades/gradebook.h"

#include <array>

class ElidedLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls of the Grade Entry screen with their captions, states at creation and tab order: the
// "Category  Quantity" frame (a name label and a quantity box per category, "C&ontinue") and the
// "Grade Entry" frame (student and grade number, the grade box, "E&nter", "&Close", "  ClassGrade"). A
// quantity box is named by its category for a screen reader; Tab follows reading order, frame by frame.
class GradeEntryLayout {
public:
    void setupUi(QWidget* screen);

    std::array<QLabel*, Gradebook::CategoryCount> categoryLabels{};   // Label_1 to Label_11
    std::array<QLineEdit*, Gradebook::CategoryCount> quantityBoxes{}; // Text_1 to Text_11
    QPushButton* continueButton = nullptr;
    QLabel* studentNumberLabel = nullptr;
    ElidedLabel* studentNameLabel = nullptr;
    QLabel* gradeNumberLabel = nullptr;
    QLineEdit* gradeBox = nullptr;
    QPushButton* enterButton = nullptr;
    QPushButton* closeButton = nullptr;
    QCheckBox* classGradeCheck = nullptr;
};
