#include "gui/common/childscreen.h"

ChildScreen::ChildScreen(const ScreenContext& context) : QWidget(nullptr), context_(context) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

QWidget* ChildScreen::firstControl() const {
    // The window's focus chain runs in tab order from the screen on; the first of the screen's own controls
    // in it is the one Tab reaches first.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isVisibleTo(this) && w->isEnabled())
            return w;
    return nullptr;
}
