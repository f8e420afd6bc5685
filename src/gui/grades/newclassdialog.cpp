#include "gui/grades/newclassdialog.h"

#include "core/grades/gradefile.h"
#include "core/records/documentname.h"
#include "core/session/session.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/platform/messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

NewClassDialog::NewClassDialog(const ScreenContext& context)
    : NewDocumentDialog(context, QStringLiteral("Student List"), 80) {
    setObjectName(QStringLiteral("form3"));
    newOption_ = new QRadioButton(QStringLiteral("New"));
    newOption_->setObjectName(QStringLiteral("Option1"));
    newOption_->setChecked(true);
    duplicateOption_ = new QRadioButton(QStringLiteral("Duplicate"));
    duplicateOption_->setObjectName(QStringLiteral("Option2"));
    addToFrame(newOption_);
    addToFrame(duplicateOption_);
    sortedCheck_ = new QCheckBox(QStringLiteral("Sorted"), this);
    sortedCheck_->setObjectName(QStringLiteral("Check1"));
    sortedCheck_->setChecked(true);
    sortedCheck_->setGeometry(16, 156, 200, 22);
    setFixedSize(332, 192);
}

void NewClassDialog::reject() {
    unload();
    context_.host.setTitleCaption();
}

void NewClassDialog::ok() {
    Session& session = context_.session;
    // A class opened or the mode changed while this dialog waited: a new class cannot replace it.
    if (session.activeMode == Session::Lessons || context_.host.screens().active() != nullptr) {
        unload();
        return;
    }
    const QString name = nameBox()->text().isEmpty() ? QStringLiteral("untitled") : nameBox()->text();
    // The name becomes a file in the class's folder: one that cannot be saved is refused here.
    const QString problem = DocumentName::problem(name);
    if (!problem.isEmpty()) {
        Messages::ask(this, problem, QStringLiteral("New"), QMessageBox::Ok, QMessageBox::Warning,
                      QMessageBox::Ok);
        nameBox()->setFocus();
        nameBox()->selectAll();
        return;
    }
    hide();
    nameBox()->setText(name);
    session.setNewDocumentName(name + QStringLiteral(".grd"));
    context_.host.setDocumentCaption();

    QStringList names;
    if (duplicateOption_->isChecked() && duplicateStudentList(names) != OpenOutcome::Read) {
        // Cancelled or unreadable: the teacher chooses again; nothing opens on the emptied class.
        session.classDocument().clear();
        showAgain();
        return;
    }
    session.classDocument().newClass(names);
    auto* screen = new NameEntryScreen(context_, sortedCheck_->isChecked());
    for (const QString& student : session.book().studentNames.mid(0, session.book().studentCount))
        screen->addName(student);
    context_.host.enterDocumentOpenState();
    context_.host.screens().show(screen);
    context_.host.setBusy(false);
    unload();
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
