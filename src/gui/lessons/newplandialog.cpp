#include "gui/lessons/newplandialog.h"

#include "core/session/session.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/customperiodsdialog.h"
#include "gui/lessons/lessoncommands.h"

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

    label1_ = new QLabel(QStringLiteral("FileName:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(16, 14, 200, 18);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(15);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setGeometry(16, 34, 200, 24);
    label1_->setBuddy(text1_);

    auto* frame = new QGroupBox(QStringLiteral("Period Type"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(16, 68, 200, 104);
    auto* column = new QVBoxLayout(frame);
    optDefault_ = new QRadioButton(QStringLiteral("Default"), frame);
    optDefault_->setObjectName(QStringLiteral("optdefault"));
    optDefault_->setChecked(true);
    optCustom_ = new QRadioButton(QStringLiteral("Custom"), frame);
    optCustom_->setObjectName(QStringLiteral("optcustom"));
    optDuplicate_ = new QRadioButton(QStringLiteral("Duplicate"), frame);
    optDuplicate_->setObjectName(QStringLiteral("optduplicate"));
    for (QRadioButton* option : {optDefault_, optCustom_, optDuplicate_})
        column->addWidget(option);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setGeometry(232, 34, 84, 28);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setGeometry(232, 70, 84, 28);
    connect(ok_, &QPushButton::clicked, this, &NewPlanDialog::ok);
    connect(cancel_, &QPushButton::clicked, this, &NewPlanDialog::reject);

    setFixedSize(332, 188);
}

bool NewPlanDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        text1_->setFocus(Qt::ActiveWindowFocusReason);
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
    context_.host.setTitleCaption();
    unload();
}

void NewPlanDialog::ok() {
    hide();
    // A plan opened or the mode changed while this dialog waited: a new plan cannot replace it.
    LessonCommands commands(context_);
    if (!commands.documentMayStart()) {
        unload();
        return;
    }
    LessonPlan& plan = context_.session.plan;
    plan.makeBlank();
    if (text1_->text().isEmpty())
        text1_->setText(QStringLiteral("untitled"));
    // The first Save puts the plan in the current folder.
    context_.session.setNewDocumentName(text1_->text() + QStringLiteral(".pln"));
    context_.host.setDocumentCaption();

    if (optDuplicate_->isChecked()) {
        duplicateOutcome_ = commands.extractPeriodList();
        if (duplicateOutcome_ != OpenOutcome::Read) {
            // Cancelled or unreadable: the user chooses again; nothing opens on the emptied plan.
            showAgain();
            return;
        }
    } else if (optCustom_->isChecked()) {
        auto* custom = new CustomPeriodsDialog(context_, this);
        custom->show();
        return;
    } else {
        plan.setDefaultPeriodNames();
    }
    commands.finishNewPlan();
    unload();
}
