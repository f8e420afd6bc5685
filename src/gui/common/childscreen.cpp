#include "gui/common/childscreen.h"

#include "gui/app/mainwindow.h"

ChildScreen::ChildScreen(MainWindow& main) : QWidget(nullptr), main_(main) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}
