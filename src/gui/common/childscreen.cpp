#include "gui/common/childscreen.h"

ChildScreen::ChildScreen(const ScreenContext& context) : QWidget(nullptr), context_(context) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}
