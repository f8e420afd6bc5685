/*
 * Brings the Edit Grid to the front, creating its screen only when none is found, and refills the
 * student list before selecting index 0.
 */
#include "grades/editgrid.h"

#include "app/gradetabstrip.h"
#include "app/mdi1.h"
#include "app/screenhost.h"
#include "grades/frmlistbox.h"

void ShowEditGrid(MDI1& main) {
    main.tabStrip().show();
    main.tabStrip().setEnabled(true);
    auto* screen = main.screens().Find<frmlistbox>();
    if (!screen)
        screen = new frmlistbox(main);
    main.screens().Show(screen);
    main.tabStrip().SetSelected(GradeTabStrip::EditGrid, true);
    screen->FillStudentList();
    screen->SelectStudent(0);
}
