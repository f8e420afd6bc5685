/*
 * Runs the New, Open, Save, Save As and Print commands for lesson plans, all on the one plan that
 * the main window holds. Opening shapes the plan, lets a reader fill it from the chosen file's
 * bytes, and only after a good read enters the document-open state and shows the editor. Saving
 * turns the same plan back into bytes. No pointer to a dialog is kept here: one still up is found
 * among the application's top-level windows.
 */
#include "lessons/lessoncommands.h"

#include "app/documentfiles.h"
#include "app/gradetabstrip.h"
#include "app/mdi1.h"
#include "app/screenhost.h"
#include "lessons/form1.h"
#include "lessons/form12.h"
#include "lessons/form2.h"
#include "lessons/form5.h"
#include "lessons/planfile.h"
#include "platform/filechooser.h"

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

void NewLessonPlan(MDI1& main) {
    // One New at a time: a New dialog still up is brought forward instead.
    if (auto* custom = openWindow<form12>()) {
        bringUp(custom);
        return;
    }
    if (auto* dialog = openWindow<Form1>()) {
        bringUp(dialog);
        return;
    }
    bringUp(new Form1(main));
}

bool LessonDocumentMayStart(MDI1& main) {
    return main.state().ActiveMode == AppState::Lessons && main.screens().Active() == nullptr;
}

void FinishNewLessonPlan(MDI1& main) {
    main.SetHourglass(true);
    main.EnterDocumentOpenState();
    ShowLessonEditor(main);
    main.SetHourglass(false);
}

// Reads only the period names from a lesson file. DialogOutcome is cleared first and set here only
// on a cancel, to CancelText, so that after false a caller can tell a cancel from a failed read.
// Both leave the plan emptied.
bool ExtractPeriodList(MDI1& main) {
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

void OpenLessonFile(MDI1& main) {
    LessonPlan& plan = main.plan();
    // The reader starts from seven empty names and thirty-five empty texts. This comes before the
    // file is chosen, so a cancelled chooser too ends with the plan emptied below.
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
    form2* editor = ShowLessonEditor(main);
    editor->FillFromPlan();
    main.SetHourglass(false);
}

void SaveLessonFile(MDI1& main) {
    SaveDocument(main, [&main](QByteArray& bytes, QString& error) {
        return WriteLessonRecords(main.plan(), bytes, error);
    });
}

void SaveLessonFileAs(MDI1& main) {
    SaveDocumentAs(main, PlanFilter, QStringLiteral(".pln"), [&main](QByteArray& bytes, QString& error) {
        return WriteLessonRecords(main.plan(), bytes, error);
    });
}

void ShowLessonPrintDialog(MDI1& main) {
    if (!main.screens().Find<form2>())
        return; // nothing to print without the editor
    if (auto* dialog = openWindow<Form5>()) {
        bringUp(dialog);
        return;
    }
    bringUp(new Form5(main));
}
