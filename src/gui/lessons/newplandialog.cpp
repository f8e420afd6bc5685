#include "gui/lessons/newplandialog.h"

#include "core/records/documentname.h"
#include "core/session/session.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/customperiodsdialog.h"
#include "gui/lessons/lessoncommands.h"
#include "gui/platform/messages.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

NewPlanDialog::NewPlanDialog(const ScreenContext& context)
    : QDialog(context.host.dialogParent()), context_(context) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("New"));
    setAttribute(Qt::WA_DeleteOnClose);

    nameLabel_ = new QLabel(QStringLiteral("FileName:"), this);
    nameLabel_->setObjectName(QStringLiteral("Label1"));
    nameLabel_->setGeometry(16, 14, 200, 18);

    nameBox_ = new ElidedLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setMaxLength(15);
    nameBox_->setAlignment(Qt::AlignCenter);
    nameBox_->setGeometry(16, 34, 200, 24);
    nameLabel_->setBuddy(nameBox_);

    auto* frame = new QGroupBox(QStringLiteral("Period Type"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(16, 68, 200, 104);
    auto* column = new QVBoxLayout(frame);
    defaultOption_ = new QRadioButton(QStringLiteral("Default"), frame);
    defaultOption_->setObjectName(QStringLiteral("optdefault"));
    defaultOption_->setChecked(true);
    customOption_ = new QRadioButton(QStringLiteral("Custom"), frame);
    customOption_->setObjectName(QStringLiteral("optcustom"));
    duplicateOption_ = new QRadioButton(QStringLiteral("Duplicate"), frame);
    duplicateOption_->setObjectName(QStringLiteral("optduplicate"));
    for (QRadioButton* option : {defaultOption_, customOption_, duplicateOption_})
        column->addWidget(option);

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(232, 34, 84, 28);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(232, 70, 84, 28);
    connect(okButton_, &QPushButton::clicked, this, &NewPlanDialog::ok);
    connect(cancelButton_, &QPushButton::clicked, this, &NewPlanDialog::reject);

    setFixedSize(332, 188);
}

bool NewPlanDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        nameBox_->setFocus(Qt::ActiveWindowFocusReason);
    return handled;
}

void NewPlanDialog::showAgain() {
    show();
    raise();
    activateWindow();
}

void NewPlanDialog::unload() {
    hide();
    deleteLater();
}

void NewPlanDialog::reject() {
    hide();
    // The caption of a plan opened while this dialog waited stays.
    if (LessonCommands(context_).documentMayStart())
        context_.host.setTitleCaption();
    unload();
}

void NewPlanDialog::ok() {
    // A plan opened or the mode changed while this dialog waited: a new plan cannot replace it.
    LessonCommands commands(context_);
    if (!commands.documentMayStart()) {
        unload();
        return;
    }
    // The name must keep the new plan in its folder; the dialog stays for another one.
    if (const QString problem = DocumentName::problem(nameBox_->text()); !problem.isEmpty()) {
        Messages::ask(this, problem, windowTitle(), QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok);
        nameBox_->setFocus(Qt::OtherFocusReason);
        nameBox_->selectAll();
        return;
    }
    hide();
    LessonPlan& plan = context_.session.plan;
    plan.makeBlank();
    if (nameBox_->text().isEmpty())
        nameBox_->setText(QStringLiteral("untitled"));
    // The first Save puts the plan in the current folder.
    context_.session.setNewDocumentName(nameBox_->text() + QStringLiteral(".pln"));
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
        plan.setDefaultPeriodNames();
    }
    commands.finishNewPlan();
    unload();
}
