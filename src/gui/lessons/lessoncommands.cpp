#include "gui/lessons/lessoncommands.h"

#include "gui/common/documentfiles.h"
#include "gui/common/gradetabstrip.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/lessons/newplandialog.h"
#include "gui/lessons/customperiodsdialog.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/lessons/lessonprintdialog.h"
#include "core/lessons/planfile.h"
#include "gui/platform/filechooser.h"

#include <QApplication>

namespace {

const QString PlanFilter = QStringLiteral("lesson files (*.pln)|*.pln");

// The shown top-level window of type T, if any (an unloaded one may linger hidden until deleted).
template <class T> T* openWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void NewLessonPlan(MainWindow& main) {
    // One New at a time: a New dialog still up is brought forward instead.
    if (auto* custom = openWindow<CustomPeriodsDialog>()) {
        bringUp(custom);
        return;
    }
    if (auto* dialog = openWindow<NewPlanDialog>()) {
        bringUp(dialog);
        return;
    }
    bringUp(new NewPlanDialog(main));
}

bool LessonDocumentMayStart(MainWindow& main) {
    return main.state().ActiveMode == AppState::Lessons && main.screens().Active() == nullptr;
}

void FinishNewLessonPlan(MainWindow& main) {
    main.SetHourglass(true);
    main.EnterDocumentOpenState();
    ShowLessonEditor(main);
    main.SetHourglass(false);
}

bool ExtractPeriodList(MainWindow& main) {
    AppState& state = main.state();
    state.DialogOutcome.clear();
    LessonPlan& plan = main.plan();
    const auto outcome = OpenDocumentFile(
        main, QStringLiteral("Open to extract period list"), PlanFilter, false,
        [&plan](const QByteArray& bytes, QString& error) { return ReadPeriodNames(bytes, plan, error); });
    main.SetHourglass(false);
    if (outcome == OpenOutcome::Read)
        return true;
    plan.Empty();
    if (outcome == OpenOutcome::Cancelled)
        state.DialogOutcome = FileChooser::CancelText;
    return false;
}

void OpenLessonFile(MainWindow& main) {
    LessonPlan& plan = main.plan();
    plan.MakeBlank();
    const auto outcome = OpenDocumentFile(
        main, QStringLiteral("Open"), PlanFilter, true,
        [&plan](const QByteArray& bytes, QString& error) { return ReadLessonRecords(bytes, plan, error); });
    if (outcome != OpenOutcome::Read) {
        plan.Empty();
        return;
    }
    main.SetDocumentCaption();
    main.EnterDocumentOpenState();
    main.tabStrip().hide();
    LessonEditorScreen* editor = ShowLessonEditor(main);
    editor->FillFromPlan();
    main.SetHourglass(false);
}

void SaveLessonFile(MainWindow& main) {
    SaveDocument(main, [&main](QByteArray& bytes, QString& error) {
        return WriteLessonRecords(main.plan(), bytes, error);
    });
}

void SaveLessonFileAs(MainWindow& main) {
    SaveDocumentAs(main, PlanFilter, QStringLiteral(".pln"), [&main](QByteArray& bytes, QString& error) {
        return WriteLessonRecords(main.plan(), bytes, error);
    });
}

void ShowLessonPrintDialog(MainWindow& main) {
    if (!main.screens().Find<LessonEditorScreen>())
        return; // nothing to print without the editor
    if (auto* dialog = openWindow<LessonPrintDialog>()) {
        bringUp(dialog);
        return;
    }
    bringUp(new LessonPrintDialog(main));
}
