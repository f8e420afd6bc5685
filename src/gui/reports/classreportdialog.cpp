/*
 * Lets the user pick a class report and prints or previews it. The option buttons and the "Sorted"
 * mark are turned into one choice, and printChoice draws that choice on whichever printer it is
 * handed, so paper and preview share one path. Printing hides the dialog, asks about the printer,
 * and then disposes of the dialog whether or not it succeeded. A preview leaves the dialog in
 * place unless the user chooses to print from it.
 */
#include "gui/reports/classreportdialog.h"

#include "core/printing/classreportprintout.h"
#include "core/printing/printer.h"
#include "core/session/session.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/printpreviewwindow.h"
#include "gui/common/windowhost.h"
#include "gui/platform/messages.h"

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace {
constexpr int ClassNameLength = 15;
}

// The current student comes as a function, so it is looked up when a report is made and not when
// the dialog opens. The function may be empty. The controls are children of the dialog or its
// frame and are deleted with it.
ClassReportDialog::ClassReportDialog(const ScreenContext& context, std::function<int()> currentStudent)
    : QDialog(context.host.dialogParent(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), context_(context),
      currentStudent_(std::move(currentStudent)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Print"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* label = new QLabel(QStringLiteral("ClassName:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(16, 16, 80, 22);
    classNameBox_ = new ElidedLineEdit(this);
    classNameBox_->setObjectName(QStringLiteral("Text1"));
    classNameBox_->setMaxLength(ClassNameLength);
    classNameBox_->setAlignment(Qt::AlignCenter);
    classNameBox_->setGeometry(100, 14, 170, 26);
    label->setBuddy(classNameBox_);

    auto* frame = new QGroupBox(QStringLiteral("Options"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(16, 50, 170, 110);
    auto* column = new QVBoxLayout(frame);
    grandOption_ = new QRadioButton(QStringLiteral("Grand Averages"), frame);
    grandOption_->setObjectName(QStringLiteral("optgrand"));
    // The three options share one parent, which makes them exclude each other, so with this one
    // checked at the start one of them is always on. It also matches the "Sorted" box, which
    // starts out enabled.
    grandOption_->setChecked(true);
    allOption_ = new QRadioButton(QStringLiteral("All Information"), frame);
    allOption_->setObjectName(QStringLiteral("optall"));
    studentOption_ = new QRadioButton(QStringLiteral("Current Student"), frame);
    studentOption_->setObjectName(QStringLiteral("optstudent"));
    column->addWidget(grandOption_);
    column->addWidget(allOption_);
    column->addWidget(studentOption_);

    sortedBox_ = new QCheckBox(QStringLiteral("Sorted"), this);
    sortedBox_->setObjectName(QStringLiteral("Check1"));
    sortedBox_->setChecked(true);
    sortedBox_->setGeometry(200, 60, 90, 22);

    // The name order list lies hidden under the buttons; the printout sorts by the same rule.
    nameList_ = new QListWidget(this);
    nameList_->setObjectName(QStringLiteral("List1"));
    nameList_->setSortingEnabled(true);
    nameList_->setGeometry(200, 120, 90, 28);
    nameList_->hide();

    printButton_ = new QPushButton(QStringLiteral("&Print"), this);
    printButton_->setObjectName(QStringLiteral("Command1"));
    printButton_->setGeometry(200, 96, 84, 28);
    printButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(200, 130, 84, 28);
    previewButton_ = new QPushButton(QStringLiteral("Pre&view"), this);
    previewButton_->setObjectName(QStringLiteral("cmdpreview"));
    previewButton_->setGeometry(200, 164, 84, 28);

    // "Sorted" keeps its mark while it is disabled.
    connect(grandOption_, &QRadioButton::toggled, sortedBox_, &QCheckBox::setEnabled);
    connect(printButton_, &QPushButton::clicked, this, &ClassReportDialog::print);
    connect(cancelButton_, &QPushButton::clicked, this, &ClassReportDialog::reject);
    connect(previewButton_, &QPushButton::clicked, this, &ClassReportDialog::preview);

    setFixedSize(300, 206);
}

// The "Sorted" mark counts only for grand averages: with All Information checked the result is
// AllInformation, whether the mark is set or not. Grand averages are what remains when neither of
// the other two options is checked.
ClassReportDialog::Choice ClassReportDialog::choice() const {
    if (allOption_->isChecked())
        return AllInformation;
    if (studentOption_->isChecked())
        return CurrentStudent;
    return sortedBox_->isChecked() ? GrandAveragesSorted : GrandAverages;
}

void ClassReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The class name is the file name less its extension, cut to the box's length.
    const QString file = QFileInfo(context_.session.documentFileName).fileName();
    // Takes off four characters, a dot and a three-letter extension: "period3.grd" has 11, so the
    // first 7, "period3", remain. With no file name the length is -4, for which left returns the
    // whole string, here an empty one.
    classNameBox_->setText(file.left(file.size() - 4));
    classNameBox_->setFocus(Qt::ActiveWindowFocusReason);
}

// Cancel and the Escape key both come here; the dialog is then deleted and not merely hidden.
void ClassReportDialog::reject() {
    unload();
}

void ClassReportDialog::unload() {
    hide();
    // Deletion waits for the event loop, because this is reached from the dialog's own button
    // clicks and the calling methods must still return through a live object.
    deleteLater();
}

void ClassReportDialog::print() {
    // The dialog is hidden but not yet deleted, so its options and class name can still be read
    // below. The messages take the host's parent window, as this one is no longer on screen.
    hide();
    QWidget* parent = context_.host.dialogParent();
    if (!Messages::printerOn(parent)) {
        unload();
        return;
    }
    const Gradebook& book = context_.session.book();
    const Choice chosen = choice();
    if (chosen == GrandAveragesSorted) {
        nameList_->clear();
        for (int s = 0; s < book.studentCount; ++s)
            nameList_->addItem(book.studentNames.value(s));
    }
    // printChoice reports failure through its result, so the busy state is ended on both outcomes,
    // and before the error message waits for an answer.
    context_.host.setBusy(true);
    QString error;
    // Without a student function the index is -1; only the Current Student report uses it.
    const bool printed =
        printChoice(chosen, currentStudent_ ? currentStudent_() : -1, context_.printer, error);
    context_.host.setBusy(false);
    if (!printed)
        Messages::fileError(parent, Messages::PrintFailed, error);
    unload();
}

// The class name is read from the box at this moment, so an edited name is the one passed on. The
// error text is copied from the printout before that local object goes away, and is fetched after
// a success too.
bool ClassReportDialog::printChoice(Choice chosen, int student, Printer& printer, QString& error) const {
    ClassReportPrintout printout(context_.session.book(), classNameBox_->text(), QDate::currentDate());
    // Stays false for a value that matches no case, which is then reported as not printed.
    bool printed = false;
    switch (chosen) {
    case GrandAverages:
        printed = printout.printGrandAverages(printer);
        break;
    case AllInformation:
        printed = printout.printAllGrades(printer);
        break;
    case CurrentStudent:
        printed = printout.printStudentGrades(printer, student);
        break;
    case GrandAveragesSorted:
        printed = printout.printGrandAveragesSorted(printer);
        break;
    }
    error = printout.errorString();
    return printed;
}

void ClassReportDialog::preview() {
    // The student is read once, so the pages shown and a Print from the preview agree.
    const Choice chosen = choice();
    const int student = currentStudent_ ? currentStudent_() : -1;
    // The printer is a parameter, not the context's own, so the preview can supply the one to draw
    // on. The function captures this dialog and must not be called after it is deleted.
    const auto printout = [this, chosen, student](Printer& printer, QString& error) {
        return printChoice(chosen, student, printer, error);
    };
    // Goes the same way as the Print button, with the printer question and the disposal of the
    // dialog at the end. After another result nothing is unloaded, and the user can choose again.
    if (PrintPreviewWindow::run(context_, printout) == PrintPreviewWindow::PrintChosen)
        print();
}
