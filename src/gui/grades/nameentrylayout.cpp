/*
 * Builds the controls of the name entry screen at fixed pixel positions and links their tab order.
 * setupUi() must run before any of the public pointers is used; the screen then connects the
 * signals and switches the states itself. The controls are children of the screen or of its two
 * frames, so Qt deletes them with the screen and the pointers are valid no longer than that.
 */
#include "gui/grades/nameentrylayout.h"

#include "gui/common/elidedlineedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void NameEntryLayout::setupUi(QWidget* screen) {
    screen->setObjectName(QStringLiteral("listform"));
    screen->setWindowTitle(QStringLiteral("Name Entry"));

    listFrame = new QGroupBox(QStringLiteral("Student List (unsorted)"), screen);
    listFrame->setGeometry(6, 4, 260, 380);
    // Both lists take the same rectangle, so only one may be shown at a time; NameEntryScreen
    // picks it by its sort order.
    for (int i = 0; i < 2; ++i) {
        auto* list = new QListWidget(listFrame);
        list->setObjectName(QStringLiteral("lstclient_%1").arg(i));
        list->setGeometry(10, 22, 240, 348);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->hide();
        list->setAccessibleName(QStringLiteral("Student List"));
        lists[i] = list;
    }
    // NameEntryScreen::activate() enables the list it shows, so this state lasts only until then.
    lists[0]->setEnabled(false);

    nameBox = new ElidedLineEdit(screen);
    nameBox->setObjectName(QStringLiteral("txtname"));
    QFont large = nameBox->font();
    large.setPointSize(large.pointSize() + 3);
    large.setBold(true);
    nameBox->setFont(large);
    nameBox->setGeometry(280, 12, 300, 32);
    // The box has no caption of its own: the frame under it names what it takes.
    nameBox->setAccessibleName(QStringLiteral("Student Name"));

    auto* frame = new QGroupBox(QStringLiteral("Student Name"), screen);
    frame->setGeometry(280, 54, 300, 200);
    auto* countCaption = new QLabel(QStringLiteral("Count"), frame);
    countCaption->setGeometry(12, 26, 50, 20);
    countLabel = new QLabel(frame);
    countLabel->setObjectName(QStringLiteral("lbldisplay"));
    countLabel->setGeometry(66, 26, 60, 20);
    addButton = new QPushButton(QStringLiteral("&Add/Enter"), frame);
    addButton->setObjectName(QStringLiteral("cmdadd"));
    addButton->setGeometry(12, 60, 120, 28);
    // The name box starts empty; NameEntryScreen::nameChanged() enables the button once there is
    // text.
    addButton->setEnabled(false);
    removeButton = new QPushButton(QStringLiteral("&Remove"), frame);
    removeButton->setObjectName(QStringLiteral("Command3"));
    removeButton->setGeometry(12, 100, 120, 28);
    endButton = new QPushButton(QStringLiteral("En&d Of File"), frame);
    endButton->setObjectName(QStringLiteral("cmdendenter"));
    endButton->setGeometry(12, 140, 120, 28);

    // Each call links one pair, so it has to begin with the control that ended the call before.
    QWidget::setTabOrder(nameBox, addButton);
    QWidget::setTabOrder(addButton, removeButton);
    QWidget::setTabOrder(removeButton, endButton);
    // The right frame ends at 280 + 300 = 580 and the list frame at 4 + 380 = 384, so both fit;
    // moving either means checking this size.
    screen->resize(600, 392);
}
