/*
 * Builds a fixed-size dialog that takes one name and, on Ok, hands it to GradeFileCommands. Double
 * quotes are kept out on two paths: eventFilter() swallows the key press, and the textChanged
 * handler strips those that arrive another way. Both ok() with a name and reject() hide the dialog
 * and schedule its deletion, so it has to live on the heap.
 */
#include "gui/grades/addstudentdialog.h"

#include "gui/common/charsetfilter.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/windowhost.h"
#include "gui/grades/gradefilecommands.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AddStudentDialog::AddStudentDialog(const ScreenContext& context)
    : QDialog(context.host.dialogParent()), context_(context) {
    setObjectName(QStringLiteral("addstudent"));
    setWindowTitle(QStringLiteral("Add New Student"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* label = new QLabel(QStringLiteral("Student Name:"), this);
    label->setGeometry(16, 14, 260, 18);
    nameBox_ = new ElidedLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    QFont large = nameBox_->font();
    large.setPointSize(large.pointSize() + 3);
    large.setBold(true);
    nameBox_->setFont(large);
    nameBox_->setGeometry(16, 34, 260, 32);
    label->setBuddy(nameBox_);
    nameBox_->installEventFilter(this);
    CharsetFilter::install(nameBox_, context.host);
    // Text that arrived by paste or drop loses its double quotes too.
    connect(nameBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // setText() emits textChanged again; that second pass finds no quote and ends there.
        // Pasting A"b" thus leaves Ab.
        if (text.contains(u'"')) {
            QString clean = text;
            nameBox_->setText(clean.remove(u'"'));
        }
    });

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(292, 20, 84, 28);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(292, 56, 84, 28);
    connect(okButton_, &QPushButton::clicked, this, &AddStudentDialog::ok);
    connect(cancelButton_, &QPushButton::clicked, this, &AddStudentDialog::reject);
    setFixedSize(392, 96);
}

bool AddStudentDialog::eventFilter(QObject* watched, QEvent* event) {
    // A name never holds a double quote: the file stores names between double quotes.
    if (watched == nameBox_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text().contains(u'"'))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Escape and the window's close button come here too. The base reject() is not called, so neither
// rejected() nor finished() is emitted.
void AddStudentDialog::reject() {
    hide();
    deleteLater();
}

void AddStudentDialog::ok() {
    const QString name = nameBox_->text();
    if (name.isEmpty()) {
        nameBox_->setFocus();
        return;
    }
    // Taken onto the stack first, so that the command below does not depend on a dialog already
    // scheduled for deletion.
    const ScreenContext context = context_;
    hide();
    deleteLater();
    GradeFileCommands(context).addStudentFromFile(name);
}
