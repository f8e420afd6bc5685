/*
 * Lays out a small dialog of fixed geometry and leaves what Ok does to a subclass. The constructor
 * builds the name box, an empty frame and the two buttons; choices come in later through
 * addToFrame(), which threads them into the Tab chain. Ok only calls the virtual ok() and closes
 * nothing itself, while Cancel rejects the dialog.
 */
#include "gui/common/newdocumentdialog.h"

#include "gui/common/elidedlineedit.h"
#include "gui/common/windowhost.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewDocumentDialog::NewDocumentDialog(const ScreenContext& context, const QString& frameCaption,
                                     int frameHeight)
    : QDialog(context.host.dialogParent()), context_(context) {
    setWindowTitle(QStringLiteral("New"));
    // QDialog::done() honours this flag as close() does, so Cancel deletes the dialog too; it has
    // to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);

    nameLabel_ = new QLabel(QStringLiteral("FileName:"), this);
    nameLabel_->setGeometry(16, 14, 200, 18);
    nameBox_ = new ElidedLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setMaxLength(15);
    nameBox_->setAlignment(Qt::AlignCenter);
    nameBox_->setGeometry(16, 34, 200, 24);
    nameLabel_->setBuddy(nameBox_);

    frame_ = new QGroupBox(frameCaption, this);
    frame_->setGeometry(16, 68, 200, frameHeight);
    // Becomes the frame's layout through its parent argument; addToFrame() relies on
    // frame_->layout() being there.
    new QVBoxLayout(frame_);

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(232, 34, 84, 28);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(232, 70, 84, 28);
    QWidget::setTabOrder(nameBox_, okButton_);
    QWidget::setTabOrder(okButton_, cancelButton_);
    // The lambda makes the virtual call at click time, when the subclass is complete.
    connect(okButton_, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Tab follows the layout row by row: the name and Ok beside it, the choices in their frame, Cancel.
void NewDocumentDialog::addToFrame(QWidget* choice) {
    choice->setParent(frame_);
    frame_->layout()->addWidget(choice);
    // Each choice goes in just before Cancel: after A the chain is Ok, A, Cancel, and after B it
    // is Ok, A, B, Cancel.
    QWidget::setTabOrder(lastChoice_ ? lastChoice_ : okButton_, choice);
    QWidget::setTabOrder(choice, cancelButton_);
    lastChoice_ = choice;
}

bool NewDocumentDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Runs after the base class has handled the event, so the name box has the last word on the
    // focus.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        nameBox_->setFocus(Qt::ActiveWindowFocusReason);
    return handled;
}

void NewDocumentDialog::showAgain() {
    show();
    raise();
    activateWindow();
}

void NewDocumentDialog::unload() {
    hide();
    // Deletion waits for the event loop, so a call made inside ok(), and thus inside the button's
    // click signal, can still return.
    deleteLater();
}
