#include "lessons/lessoncommands.h"

#include "app/documentsave.h"
#include "app/gradetabstrip.h"
#include "app/mdi1.h"
#include "app/screenhost.h"
#include "lessons/form1.h"
#include "lessons/form12.h"
#include "lessons/form2.h"
#include "lessons/form5.h"
#include "lessons/planfile.h"
#include "platform/datafile.h"
#include "platform/filechooser.h"
#include "platform/messages.h"

#include <QApplication>

namespace {

const QString PlanFilter = QStringLiteral("lesson files (*.pln)|*.pln");

void setOpenChooser(FileChooser& chooser, const QString& title) {
    chooser.DialogTitle = title;
    chooser.Flags = FileChooser::PathMustExist;
    chooser.FileName = QStringLiteral("*.pln");
    chooser.Filter = PlanFilter;
    chooser.FilterIndex = 2;
}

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

bool ExtractPeriodList(MDI1& main) {
    AppState& state = main.state();
    state.DialogOutcome.clear();
    FileChooser& chooser = main.chooser();
    setOpenChooser(chooser, QStringLiteral("Open to extract period list"));

    QString error;
    bool read = chooser.ShowOpen(error);
    if (read) {
        main.SetHourglass(true);
        QByteArray bytes;
        read = DataFile::Read(chooser.FileName, bytes, error) && ReadPeriodNames(bytes, main.plan(), error);
    }
    main.SetHourglass(false);
    if (read)
        return true;
    main.plan().Empty();
    if (error == FileChooser::CancelText)
        state.DialogOutcome = error;
    else
        Messages::FileError(&main, Messages::OpenFailed, error);
    return false;
}

void OpenLessonFile(MDI1& main) {
    LessonPlan& plan = main.plan();
    plan.MakeBlank();
    FileChooser& chooser = main.chooser();
    setOpenChooser(chooser, QStringLiteral("Open"));

    QString error;
    bool opened = chooser.ShowOpen(error);
    if (opened) {
        main.SetDocumentFromChosenFile(chooser.FileName, chooser.FileTitle);
        main.SetHourglass(true);
        QByteArray bytes;
        opened = DataFile::Read(chooser.FileName, bytes, error) && ReadLessonRecords(bytes, plan, error);
    }
    if (!opened) {
        plan.Empty();
        main.SetHourglass(false);
        if (error != FileChooser::CancelText)
            Messages::FileError(&main, Messages::OpenFailed, error);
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
