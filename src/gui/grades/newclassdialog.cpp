/*
 * Sets up a new class from a typed file name and one of three sources for its student list. ok()
 * checks that nothing else has opened meanwhile and that the name can be used, gathers the names
 * through the reader that fits the chosen option, and only then makes the class and fills the Name
 * Entry screen. Both readers answer with an OpenOutcome, and a value other than Read brings the
 * dialog back. While files are chosen the dialog is hidden but alive; unload() ends it on the
 * paths that do not return to it.
 */
#include "gui/grades/newclassdialog.h"

#include "core/grades/gradefile.h"
#include "core/records/documentname.h"
#include "core/records/spreadsheetreader.h"
#include "core/session/session.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/spreadsheetnamesdialog.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

NewClassDialog::NewClassDialog(const ScreenContext& context)
    : NewDocumentDialog(context, QStringLiteral("Student List"), 104) {
    setObjectName(QStringLiteral("form3"));
    newOption_ = new QRadioButton(QStringLiteral("New"));
    newOption_->setObjectName(QStringLiteral("Option1"));
    newOption_->setChecked(true);
    duplicateOption_ = new QRadioButton(QStringLiteral("Duplicate"));
    duplicateOption_->setObjectName(QStringLiteral("Option2"));
    addToFrame(newOption_);
    addToFrame(duplicateOption_);
    spreadsheetOption_ = new QRadioButton(QStringLiteral("From a &spreadsheet (CSV)"));
    spreadsheetOption_->setObjectName(QStringLiteral("Option3"));
    addToFrame(spreadsheetOption_);
    frame()->resize(212, frame()->height()); // room for the longest choice, up to the buttons
    sortedCheck_ = new QCheckBox(QStringLiteral("Sorted"), this);
    sortedCheck_->setObjectName(QStringLiteral("Check1"));
    sortedCheck_->setChecked(true);
    sortedCheck_->setGeometry(16, 180, 200, 22);
    setFixedSize(332, 216);
}

// context_ is still used after unload(), so this relies on unload() not destroying the dialog at
// once.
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
    // Only a wholly empty box gives "untitled"; a name of spaces goes on to the check below as
    // typed.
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
    // Writes the default name back, so that a dialog shown again has "untitled" in its box instead
    // of nothing.
    nameBox()->setText(name);
    // The ending is added after the check, which therefore sees the name without it: "Algebra" is
    // checked, "Algebra.grd" is set.
    session.setNewDocumentName(name + QStringLiteral(".grd"));
    context_.host.setDocumentCaption();

    QStringList names;
    // "New" reads no file: it counts as Read with names left empty, so all three choices go on
    // through the same steps below.
    const auto taken = duplicateOption_->isChecked()     ? duplicateStudentList(names)
                       : spreadsheetOption_->isChecked() ? spreadsheetStudentList(names)
                                                         : OpenOutcome::Read;
    if (taken != OpenOutcome::Read) {
        // Cancelled or unreadable: the teacher chooses again; nothing opens on the emptied class.
        session.classDocument().clear();
        showAgain();
        return;
    }
    // The loop below takes the names back from the book, not from the local list, so the screen
    // starts with what newClass() stored. studentCount bounds them: with a count of 3, entries 0
    // to 2 are added.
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
                                              // Parsed into a local book, so names is set only
                                              // after the whole file was read; a failure leaves it
                                              // untouched and hands its reason back through error.
                                              Gradebook other;
                                              if (!readGradeRecords(bytes, other, error))
                                                  return false;
                                              names = other.studentNames.mid(0, other.studentCount);
                                              return true;
                                          });
    context_.host.setBusy(false);
    return outcome;
}

// Works in three stages: choose a file, read it into a table, let the user pick the columns. names
// is written only when the last stage is accepted.
OpenOutcome NewClassDialog::spreadsheetStudentList(QStringList& names) {
    FileRequest request;
    request.title = QStringLiteral("Open a spreadsheet of student names");
    request.filter = QStringLiteral("spreadsheet and text files (*.csv *.txt)|*.csv *.txt");
    request.startName = QStringLiteral("*.csv");
    request.folderMustExist = true;
    const FileChoice choice = context_.chooser.chooseToOpen(request);
    if (choice.isCancelled())
        return OpenOutcome::Cancelled;
    QWidget* parent = context_.host.dialogParent();
    // Neither cancelled nor chosen means that the chooser itself failed, and choice.failure says
    // why.
    if (!choice.isChosen()) {
        Messages::fileError(parent, Messages::OpenFailed, choice.failure);
        return OpenOutcome::Failed;
    }
    context_.host.setBusy(true);
    QByteArray bytes;
    QString error;
    const bool read = SpreadsheetReader::readFile(choice.path, bytes, error);
    // A failed read gives the table empty bytes, so it can be built either way. The test below
    // looks at read first, so the message then carries the file's error and not the table's.
    const SpreadsheetReader table(read ? bytes : QByteArray());
    // Busy ends before a message or the dialog can open, since both wait for the user.
    context_.host.setBusy(false);
    if (!read || !table.isRead()) {
        Messages::fileError(parent, Messages::OpenFailed, read ? table.error() : error);
        return OpenOutcome::Failed;
    }
    SpreadsheetNamesDialog dialog(context_, table, choice.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return OpenOutcome::Cancelled;
    names = dialog.names();
    return OpenOutcome::Read;
}
