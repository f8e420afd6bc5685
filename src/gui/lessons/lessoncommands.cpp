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

void newLessonPlan(MainWindow& main) {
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

bool lessonDocumentMayStart(MainWindow& main) {
    return main.state().activeMode == AppState::Lessons && main.screens().active() == nullptr;
}

void finishNewLessonPlan(MainWindow& main) {
    main.setHourglass(true);
    main.enterDocumentOpenState();
    showLessonEditor(main);
    main.setHourglass(false);
}

bool extractPeriodList(MainWindow& main) {
    AppState& state = main.state();
    state.dialogOutcome.clear();
    LessonPlan& plan = main.plan();
    const auto outcome = openDocumentFile(
        main, QStringLiteral("Open to extract period list"), PlanFilter, false,
        [&plan](const QByteArray& bytes, QString& error) { return readPeriodNames(bytes, plan, error); });
    main.setHourglass(false);
    if (outcome == OpenOutcome::Read)
        return true;
    plan.empty();
    if (outcome == OpenOutcome::Cancelled)
        state.dialogOutcome = FileChooser::CancelText;
    return false;
}

void openLessonFile(MainWindow& main) {
    LessonPlan& plan = main.plan();
    plan.makeBlank();
    const auto outcome = openDocumentFile(
        main, QStringLiteral("Open"), PlanFilter, true,
        [&plan](const QByteArray& bytes, QString& error) { return readLessonRecords(bytes, plan, error); });
    if (outcome != OpenOutcome::Read) {
        plan.empty();
        return;
    }
    main.setDocumentCaption();
    main.enterDocumentOpenState();
    main.tabStrip().hide();
    LessonEditorScreen* editor = showLessonEditor(main);
    editor->fillFromPlan();
    main.setHourglass(false);
}

void saveLessonFile(MainWindow& main) {
    saveDocument(main, [&main](QByteArray& bytes, QString& error) {
        return writeLessonRecords(main.plan(), bytes, error);
    });
}

void saveLessonFileAs(MainWindow& main) {
    saveDocumentAs(main, PlanFilter, QStringLiteral(".pln"), [&main](QByteArray& bytes, QString& error) {
        return writeLessonRecords(main.plan(), bytes, error);
    });
}

void showLessonPrintDialog(MainWindow& main) {
    if (!main.screens().find<LessonEditorScreen>())
        return; // nothing to print without the editor
    if (auto* dialog = openWindow<LessonPrintDialog>()) {
        bringUp(dialog);
        return;
    }
    bringUp(new LessonPrintDialog(main));
}
