#include "gui/lessons/customperiodsdialog.h"

#include "core/lessons/periodnamevalidator.h"
#include "core/session/session.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/lessoncommands.h"
#include "gui/lessons/newplandialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CustomPeriodsDialog::CustomPeriodsDialog(const ScreenContext& context, NewPlanDialog* newDialog)
    : QDialog(context.host.dialogParent()), context_(context), newDialog_(newDialog) {
    setObjectName(QStringLiteral("form12"));
    setWindowTitle(QStringLiteral("Custom"));
    setAttribute(Qt::WA_DeleteOnClose);

    label2_ = new QLabel(QStringLiteral("Period:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setGeometry(16, 12, 160, 20);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(10);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setValidator(new PeriodNameValidator(text1_));
    text1_->setGeometry(16, 36, 160, 24);

    auto* hint = new QLabel(QStringLiteral("(10) characters only"), this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(16, 64, 160, 18);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setGeometry(192, 12, 84, 28);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setGeometry(192, 48, 84, 28);
    connect(ok_, &QPushButton::clicked, this, &CustomPeriodsDialog::ok);
    connect(cancel_, &QPushButton::clicked, this, &CustomPeriodsDialog::reject);

    setFixedSize(292, 96);
}

// Each showing starts again at period 1.
void CustomPeriodsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    x = 0;
    label2_->setText(QStringLiteral("Period ") + QString::number(1));
    text1_->setFocus(Qt::ActiveWindowFocusReason);
}

bool CustomPeriodsDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        text1_->setFocus(Qt::ActiveWindowFocusReason);
    return handled;
}

void CustomPeriodsDialog::ok() {
    if (text1_->text().isEmpty())
        text1_->setText(LessonPlan::defaultPeriodName(x));
    LessonPlan& plan = context_.session.plan;
    if (!plan.isBlankShape())
        plan.makeBlank();
    plan.periodNames[x] = text1_->text();
    ++x;
    if (x < LessonPlan::PeriodCount) {
        label2_->setText(QStringLiteral("Period ") + QString::number(x + 1));
        text1_->clear();
        text1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    hide();
    LessonCommands commands(context_);
    if (commands.documentMayStart())
        commands.finishNewPlan();
    if (newDialog_)
        newDialog_->unload();
    unload();
}

void CustomPeriodsDialog::reject() {
    hide();
    if (newDialog_)
        newDialog_->showAgain();
    if (LessonCommands(context_).documentMayStart())
        context_.session.plan.empty();
    unload();
}

void CustomPeriodsDialog::unload() {
    hide();
    deleteLater();
}
