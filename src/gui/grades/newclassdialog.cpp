#include "gui/grades/newclassdialog.h"

#include "core/grades/gradefile.h"
#include "core/records/documentname.h"
#include "core/session/session.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/platform/messages.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

NewClassDialog::NewClassDialog(const ScreenContext& context)
    : QDialog(context.host.dialogParent()), context_(context) {
    setObjectName(QStringLiteral("form3"));
    setWindowTitle(QStringLiteral("New"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* nameLabel = new QLabel(QStringLiteral("FileName:"), this);
    nameLabel->setGeometry(16, 14, 200, 18);
    nameBox_ = new ElidedLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setMaxLength(15);
    nameBox_->setAlignment(Qt::AlignCenter);
    nameBox_->setGeometry(16, 34, 200, 24);
    nameLabel->setBuddy(nameBox_);

    auto* frame = new QGroupBox(QStringLiteral("Student List"), this);
    frame->setGeometry(16, 68, 200, 80);
    auto* column = new QVBoxLayout(frame);
    newOption_ = new QRadioButton(QStringLiteral("New"), frame);
    newOption_->setObjectName(QStringLiteral("Option1"));
    newOption_->setChecked(true);
    duplicateOption_ = new QRadioButton(QStringLiteral("Duplicate"), frame);
    duplicateOption_->setObjectName(QStringLiteral("Option2"));
    column->addWidget(newOption_);
    column->addWidget(duplicateOption_);
    sortedCheck_ = new QCheckBox(QStringLiteral("Sorted"), this);
    sortedCheck_->setObjectName(QStringLiteral("Check1"));
    sortedCheck_->setChecked(true);
    sortedCheck_->setGeometry(16, 156, 200, 22);

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(232, 34, 84, 28);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(232, 70, 84, 28);
    connect(okButton_, &QPushButton::clicked, this, &NewClassDialog::ok);
    connect(cancelButton_, &QPushButton::clicked, this, &NewClassDialog::reject);

    setFixedSize(332, 192);
}

bool NewClassDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        nameBox_->setFocus(Qt::ActiveWindowFocusReason);
    return handled;
}

void NewClassDialog::showAgain() {
    show();
    raise();
    activateWindow();
}

void NewClassDialog::reject() {
    hide();
    context_.host.setTitleCaption();
    deleteLater();
}

void NewClassDialog::ok() {
    Session& session = context_.session;
    // A class opened or the mode changed while this dialog waited: a new class cannot replace it.
    if (session.activeMode == Session::Lessons || context_.host.screens().active() != nullptr) {
        hide();
        deleteLater();
        return;
    }
    const QString name = nameBox_->text().isEmpty() ? QStringLiteral("untitled") : nameBox_->text();
    // The name becomes a file in the class's folder: one that cannot be saved is refused here.
    const QString problem = DocumentName::problem(name);
    if (!problem.isEmpty()) {
        Messages::ask(this, problem, QStringLiteral("New"), QMessageBox::Ok, QMessageBox::Warning,
                      QMessageBox::Ok);
        nameBox_->setFocus();
        nameBox_->selectAll();
        return;
    }
    hide();
    nameBox_->setText(name);
    Gradebook& book = session.book;
    book.giveFullShape();
    book.studentCount = 0;
    session.setNewDocumentName(name + QStringLiteral(".grd"));
    context_.host.setDocumentCaption();

    QStringList names;
    if (duplicateOption_->isChecked() && duplicateStudentList(names) != OpenOutcome::Read) {
        // Cancelled or unreadable: the teacher chooses again; nothing opens on the emptied class.
        book.empty();
        showAgain();
        return;
    }
    auto* screen = new NameEntryScreen(context_, sortedCheck_->isChecked());
    for (const QString& student : names)
        screen->addName(student);
    book.studentCount = static_cast<std::int16_t>(names.size());
    for (int s = 0; s < names.size(); ++s)
        book.studentNames[s] = names[s];
    context_.host.enterDocumentOpenState();
    context_.host.screens().show(screen);
    context_.host.setBusy(false);
    deleteLater();
}

OpenOutcome NewClassDialog::duplicateStudentList(QStringList& names) {
    // Only the names are taken over; the other class's weights and grades stay behind.
    const auto outcome = openDocumentFile(context_, QStringLiteral("Open to extract student list"),
                                          QStringLiteral("grade files (*.grd)|*.grd"), false,
                                          [&names](const QByteArray& bytes, QString& error) {
                                              Gradebook other;
                                              if (!readGradeRecords(bytes, other, error))
                                                  return false;
                                              names = other.studentNames.mid(0, other.studentCount);
                                              return true;
                                          });
    context_.host.setBusy(false);
    return outcome;
}
