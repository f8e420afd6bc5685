/*
 * Ties the session's plan document to the editor screen and the lesson dialogs. Every open goes
 * through load, which parses the bytes into a blank local plan, hands it to the session only on
 * Read, then builds the editor and fills it from the session. Saving runs the other way: a writer
 * passed to the shared save functions turns the session's plan into bytes. Dialogs are shown
 * without waiting for them, and openWindow finds one that is still up.
 */
#include "gui/lessons/lessoncommands.h"

#include "core/lessons/planfile.h"
#include "core/session/session.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/customperiodsdialog.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/lessons/lessonprintdialog.h"
#include "gui/lessons/newplandialog.h"
#include "gui/lessons/printlessonplan.h"

#include <QApplication>
#include <QTabWidget>
#include <utility>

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

void LessonCommands::newPlan() {
    // One New at a time: a New dialog still up is brought forward instead.
    if (auto* custom = openWindow<CustomPeriodsDialog>()) {
        bringUp(custom);
        return;
    }
    if (auto* dialog = openWindow<NewPlanDialog>()) {
        bringUp(dialog);
        return;
    }
    bringUp(new NewPlanDialog(context_));
}

bool LessonCommands::documentMayStart() const {
    return context_.session.activeMode == Session::Lessons && context_.host.screens().active() == nullptr;
}

void LessonCommands::finishNewPlan() {
    context_.host.setBusy(true);
    context_.host.enterDocumentOpenState();
    // The boxes start empty and so do a new plan's texts, so the fillFromPlan call that load makes
    // is not needed here.
    showLessonEditor(context_);
    context_.host.setBusy(false);
}

OpenOutcome LessonCommands::extractPeriodList() {
    LessonPlan plan;
    plan.makeBlank();
    const auto outcome = openDocumentFile(
        context_, QStringLiteral("Open to extract period list"), PlanFilter, false,
        [&plan](const QByteArray& bytes, QString& error) { return readPeriodNames(bytes, plan, error); });
    context_.host.setBusy(false);
    if (outcome == OpenOutcome::Read)
        context_.session.planDocument().reset(std::move(plan));
    else
        context_.session.planDocument().clear();
    return outcome;
}

void LessonCommands::open() {
    load([this](const DocumentReader& read) {
        return openDocumentFile(context_, QStringLiteral("Open"), PlanFilter, true, read);
    });
}

void LessonCommands::openFile(const QString& path, PrefetchedDocument* ready) {
    // path can be captured by reference because load calls this function before it returns and
    // keeps no copy.
    load([this, &path, ready](const DocumentReader& read) {
        return readDocumentFile(context_, path, QString(), true, read, ready);
    });
}

void LessonCommands::load(const std::function<OpenOutcome(const DocumentReader&)>& obtain) {
    LessonPlan plan;
    plan.makeBlank();
    const auto outcome = obtain(
        [&plan](const QByteArray& bytes, QString& error) { return readLessonRecords(bytes, plan, error); });
    // A cancel counts too: anything but Read empties the session's plan and stops before an editor
    // is made.
    if (outcome != OpenOutcome::Read) {
        context_.session.planDocument().clear();
        return;
    }
    // The session must hold the plan before the editor is built, since the editor takes its period
    // names and texts from there.
    context_.session.planDocument().reset(std::move(plan));
    context_.host.setDocumentCaption();
    context_.host.enterDocumentOpenState();
    context_.host.gradeTabs().hide();
    LessonEditorScreen* editor = showLessonEditor(context_);
    // The reset above came before this editor was connected to documentReset, so its boxes have to
    // be filled explicitly.
    editor->fillFromPlan();
    context_.host.setBusy(false);
}

bool LessonCommands::save() {
    // A refused save counts as not written, whatever the Save As handed along comes to, and
    // clearWeek then empties nothing.
    if (refusedAsReadOnly(context_, QStringLiteral("Save"), [this] { saveAs(); }))
        return false;
    const LessonPlan& plan = context_.session.plan();
    return saveDocument(context_, [&plan](QByteArray& bytes, QString& error) {
        return writeLessonRecords(plan, bytes, error);
    });
}

void LessonCommands::saveAs() {
    const LessonPlan& plan = context_.session.plan();
    saveDocumentAs(context_, PlanFilter, QStringLiteral(".pln"), [&plan](QByteArray& bytes, QString& error) {
        return writeLessonRecords(plan, bytes, error);
    });
}

void LessonCommands::showPrintDialog() {
    if (!context_.host.screens().find<LessonEditorScreen>())
        return; // nothing to print without the editor
    if (auto* dialog = openWindow<LessonPrintDialog>()) {
        bringUp(dialog);
        return;
    }
    // The dialog asks for the shown day and hands its choice to whichever editor is up when it prints.
    WindowHost& host = context_.host;
    const Session& session = context_.session;
    // The dialog is modeless, so the editor can go while it is up. The sources that need the
    // editor look it up at each call and have an answer for none: an empty name, day 0 (Monday) or
    // false.
    LessonPrintDialog::Sources sources;
    sources.shownDayName = [&host] {
        const LessonEditorScreen* editor = host.screens().find<LessonEditorScreen>();
        return editor ? editor->currentDayName() : QString();
    };
    sources.shownDay = [&host] {
        const LessonEditorScreen* editor = host.screens().find<LessonEditorScreen>();
        return editor ? editor->dayTabs()->currentIndex() : 0;
    };
    sources.today = [&session] { return session.today(); };
    // True lets the dialog go on to print. This source holds the command object itself, which must
    // therefore outlive the dialog.
    sources.preview = [this](const LessonPrintRequest& request) {
        LessonEditorScreen* editor = context_.host.screens().find<LessonEditorScreen>();
        return editor && previewLessonPlan(context_, *editor, request);
    };
    auto* dialog = new LessonPrintDialog(host.dialogParent(), std::move(sources));
    QObject::connect(dialog, &LessonPrintDialog::printRequested, dialog,
                     [&host](const LessonPrintRequest& request) {
                         if (LessonEditorScreen* editor = host.screens().find<LessonEditorScreen>())
                             editor->print(request);
                     });
    bringUp(dialog);
}

// Takes bytes already in memory down the same path as a file. A failed read is passed on as
// Failed, so load empties the session's plan here too.
bool LessonCommands::openBytes(const QByteArray& bytes, QString& error) {
    bool read = false;
    load([&](const DocumentReader& reader) {
        read = reader(bytes, error);
        return read ? OpenOutcome::Read : OpenOutcome::Failed;
    });
    return read;
}
