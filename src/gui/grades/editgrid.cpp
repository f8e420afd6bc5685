#include "gui/grades/editgrid.h"

#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/grades/editgridscreen.h"

void showEditGrid(const ScreenContext& context) {
    GradeTabStrip& tabs = context.host.gradeTabs();
    tabs.show();
    tabs.setEnabled(true);
    auto* screen = context.host.screens().find<EditGridScreen>();
    if (!screen)
        screen = new EditGridScreen(context);
    // The first student is chosen before the screen comes up, which then shows that student once.
    screen->fillStudentList(0);
    context.host.screens().show(screen);
    tabs.setSelected(GradeTabStrip::EditGrid, true);
}
