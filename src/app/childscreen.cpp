/*
 * Builds a parentless screen that closing hides rather than deletes.
 */
#include "app/childscreen.h"

#include "app/mdi1.h"

ChildScreen::ChildScreen(MDI1& main) : QWidget(nullptr), main_(main) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}
