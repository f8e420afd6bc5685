#include "gui/lessons/newplandialog.h"

#include "core/records/documentname.h"
#include "core/session/session.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/customperiodsdialog.h"
#include "gui/lessons/lessoncommands.h"
#include "gui/platform/messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

NewPlanDialog::NewPlanDialog(const ScreenContext& context)
    : NewDocumentDialog(context, QStringLiteral("Period Type"), 104) {
    setObjectName(QStringLiteral("Form1"));
    nameLabel()->setObjectName(QStringLiteral("Label1"));
    frame()->setObjectName(QStringLiteral("Frame2"));
    defaultOption_ = new QRadioButton(QStringLiteral("Default"));
    defaultOption_->setObjectName(QStringLiteral("optdefault"));
    defaultOption_->setChecked(true);
    customOption_ = new QRadioButton(QStringLiteral("Custom"));
    customOption_->setObjectName(QStringLiteral("optcustom"));
    duplicateOption_ = new QRadioButton(QStringLiteral("Duplicate"));
    duplicateOption_->setObjectName(QStringLiteral("optduplicate"));
    for (QRadioButton* option : {defaultOption_, customOption_, duplicateOption_})
        addToFrame(option);
    setFixedSize(332, 188);
}

void NewPlanDialog::reject() {
    unload();
    // The caption of a plan opened while this dialog waited stays.
    if (LessonCommands(context_).documentMayStart())
        context_.host.setTitleCaption();
}

void NewPlanDialog::ok() {
    // A plan opened or the mode changed while this dialog waited: a new plan cannot replace it.
    LessonCommands commands(context_);
    if (!commands.documentMayStart()) {
        unload();
        return;
    }
    // The name must keep the new plan in its folder; the dialog stays for another one.
    if (const QString problem = DocumentName::problem(nameBox()->text()); !problem.isEmpty()) {
        Messages::ask(this, problem, windowTitle(), QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok);
        nameBox()->setFocus(Qt::OtherFocusReason);
        nameBox()->selectAll();
        return;
    }
    hide();
    if (nameBox()->text().isEmpty())
        nameBox()->setText(QStringLiteral("untitled"));
    // The first Save puts the plan in the current folder.
    context_.session.setNewDocumentName(nameBox()->text() + QStringLiteral(".pln"));
    context_.host.setDocumentCaption();

    if (duplicateOption_->isChecked()) {
        duplicateOutcome_ = commands.extractPeriodList();
        if (duplicateOutcome_ != OpenOutcome::Read) {
            // Cancelled or unreadable: the user chooses again; nothing opens on the emptied plan.
            showAgain();
            return;
        }
    } else if (customOption_->isChecked()) {
        auto* custom = new CustomPeriodsDialog(context_, this);
        custom->show();
        return;
    } else {
        context_.session.planDocument().newPlan();
    }
    commands.finishNewPlan();
    unload();
}
