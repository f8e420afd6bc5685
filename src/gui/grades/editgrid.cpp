#include "gui/grades/editgrid.h"

#include "gui/common/gradetabstrip.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"

void ShowEditGrid(MainWindow& main) {
    main.tabStrip().show();
    main.tabStrip().setEnabled(true);
    auto* screen = main.screens().Find<EditGridScreen>();
    if (!screen)
        screen = new EditGridScreen(main);
    main.screens().Show(screen);
    main.tabStrip().SetSelected(GradeTabStrip::EditGrid, true);
    screen->FillStudentList();
    screen->SelectStudent(0);
}
