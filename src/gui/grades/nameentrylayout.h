#pragma once

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The controls of the Name Entry screen with their captions, states at creation and tab order: the two
// student lists (lstclient_0 in the order typed, lstclient_1 sorted; both hidden until one is chosen),
// the name box and the "Student Name" frame with the count and the three buttons. The lists and the name
// box carry accessible names of their own, not their frames' titles.
class NameEntryLayout {
public:
    void setupUi(QWidget* screen);

    QGroupBox* listFrame = nullptr;
    std::array<QListWidget*, 2> lists{}; // lstclient_0 unsorted, lstclient_1 sorted
    QLineEdit* nameBox = nullptr;
    QLabel* countLabel = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* endButton = nullptr;
};
