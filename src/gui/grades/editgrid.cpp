#include "gui/grades/editgrid.h"

#include "gui/common/gradetabstrip.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"

void showEditGrid(MainWindow& main) {
    main.tabStrip().show();
    main.tabStrip().setEnabled(true);
    auto* screen = main.screens().find<EditGridScreen>();
    if (!screen)
        screen = new EditGridScreen(main);
    main.screens().show(screen);
    main.tabStrip().setSelected(GradeTabStrip::EditGrid, true);
    screen->fillStudentList();
    screen->selectStudent(0);
}
