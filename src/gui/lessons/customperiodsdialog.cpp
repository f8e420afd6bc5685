/*
 * Asks for the period names through a single text box that is used again for each period. ok()
 * takes one name per press and, with the last one, makes the plan and closes both this dialog and
 * the New dialog; reject() goes back to the New dialog instead. Both first ask stillWanted(),
 * because the window can stay open while the document changes. namesTaken and the list of names
 * move together, so the count is also the zero-based index of the period being asked for.
 */
#include "gui/lessons/customperiodsdialog.h"

#include "core/lessons/periodnamevalidator.h"
#include "core/session/session.h"
#include "gui/common/charsetfilter.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/lessoncommands.h"
#include "gui/lessons/newplandialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// newDialog may be null or be destroyed first; the QPointer then reads null, and each use tests
// it.
CustomPeriodsDialog::CustomPeriodsDialog(const ScreenContext& context, NewPlanDialog* newDialog)
    : QDialog(context.host.dialogParent()), context_(context), newDialog_(newDialog) {
    // HelpTopics::pageFor() uses this name to find the page for F1.
    setObjectName(QStringLiteral("form12"));
    setWindowTitle(QStringLiteral("Custom"));
    setAttribute(Qt::WA_DeleteOnClose);

    periodLabel_ = new QLabel(QStringLiteral("Period:"), this);
    periodLabel_->setObjectName(QStringLiteral("Label2"));
    periodLabel_->setAlignment(Qt::AlignCenter);
    periodLabel_->setGeometry(16, 12, 160, 20);

    nameBox_ = new ElidedLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setMaxLength(LessonPlan::MaxPeriodNameLength);
    nameBox_->setAlignment(Qt::AlignCenter);
    nameBox_->setValidator(new PeriodNameValidator(nameBox_));
    CharsetFilter::install(nameBox_, context.host);
    nameBox_->setGeometry(16, 36, 160, 24);
    periodLabel_->setBuddy(nameBox_); // the box is named by the period it asks for

    auto* hint = new QLabel(QStringLiteral("(10) characters only"), this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(16, 64, 160, 18);
    nameBox_->setAccessibleDescription(hint->text());

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(192, 12, 84, 28);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(192, 48, 84, 28);
    connect(okButton_, &QPushButton::clicked, this, &CustomPeriodsDialog::ok);
    connect(cancelButton_, &QPushButton::clicked, this, &CustomPeriodsDialog::reject);

    setFixedSize(292, 96);
}

// Each showing starts again at period 1.
void CustomPeriodsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Count and list are reset together; resetting one alone would put names against the wrong
    // periods.
    namesTaken = 0;
    periodNames_.clear();
    periodLabel_->setText(QStringLiteral("Period ") + QString::number(1));
    nameBox_->setFocus(Qt::ActiveWindowFocusReason);
}

bool CustomPeriodsDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Coming back from another window puts the cursor in the name box again, whichever control had
    // it.
    if (event->type() == QEvent::WindowActivate)
        nameBox_->setFocus(Qt::ActiveWindowFocusReason);
    return handled;
}

// Whether the new plan this dialog names periods for may still be made; when a plan was opened (or the
// mode changed) meanwhile, the dialog and its New dialog close without touching that document.
bool CustomPeriodsDialog::stillWanted() {
    // After false this dialog is already hidden and due for deletion, so callers return at once.
    if (LessonCommands(context_).documentMayStart())
        return true;
    if (newDialog_)
        newDialog_->unload();
    unload();
    return false;
}

void CustomPeriodsDialog::ok() {
    if (!stillWanted())
        return;
    // The index counts from 0: an empty box at period 3 asks for defaultPeriodName(2).
    if (nameBox_->text().isEmpty())
        nameBox_->setText(LessonPlan::defaultPeriodName(namesTaken));
    periodNames_ << nameBox_->text();
    ++namesTaken;
    // On the third press the count goes from 2 to 3, the label asks for "Period 4" and the box is
    // emptied. The press that reaches PeriodCount falls through to make the plan.
    if (namesTaken < LessonPlan::PeriodCount) {
        periodLabel_->setText(QStringLiteral("Period ") + QString::number(namesTaken + 1));
        nameBox_->clear();
        nameBox_->setFocus(Qt::OtherFocusReason);
        return;
    }
    hide();
    // The plan has to exist before finishNewPlan() runs, and the list must be complete by now.
    context_.session.planDocument().newPlan(periodNames_);
    LessonCommands(context_).finishNewPlan();
    if (newDialog_)
        newDialog_->unload();
    unload();
}

// QDialog::reject() isn't called, so no rejected() signal is sent; hiding and deletion are done
// here.
void CustomPeriodsDialog::reject() {
    if (!stillWanted())
        return;
    hide();
    if (newDialog_)
        newDialog_->showAgain();
    context_.session.planDocument().clear();
    unload();
}

// deleteLater() waits for the event loop, since this runs inside a slot called by one of the
// dialog's own buttons; deleting at once would destroy that button during its signal.
void CustomPeriodsDialog::unload() {
    hide();
    deleteLater();
}
