/*
 * Builds a modal-style choice form from an initial set of export options and turns its widgets
 * back into such a set. The constructor creates the controls, lays them out and then checks the
 * ones matching the given options. From then on the widgets themselves hold the state, and
 * options() reads them afresh on each call. Nothing is exported or stored here: OK and Cancel only
 * end the dialog with accepted or rejected, so the caller has to look at that result before using
 * options().
 */
#include "gui/grades/exportoptionsdialog.h"

#include "gui/common/windowhost.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// A group box holding the options one under the other.
QGroupBox* optionGroup(const QString& title, const QString& name, QWidget* parent,
                       std::initializer_list<QRadioButton*> options) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* column = new QVBoxLayout(group);
    // Adding an option to the layout makes the group box its parent. Radio buttons exclude each
    // other among siblings, so this is what keeps the separator choice independent of the columns
    // choice.
    for (QRadioButton* option : options)
        column->addWidget(option);
    return group;
}

// The button starts without a parent; it must be handed to optionGroup, which gives it an owner.
QRadioButton* option(const QString& text, const QString& name) {
    auto* button = new QRadioButton(text);
    button->setObjectName(name);
    return button;
}

} // namespace

ExportOptionsDialog::ExportOptionsDialog(const ScreenContext& context, const ExportOptions& initial)
    : QDialog(context.host.dialogParent(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmexport"));
    setWindowTitle(QStringLiteral("Export"));

    // The shortcut letters M, S, T, B, N, A, G, O and C are each used once in this dialog. Comma
    // takes M because C belongs to Cancel; a repeated letter would make Alt plus that letter
    // ambiguous.
    commaOption_ = option(QStringLiteral("Co&mma"), QStringLiteral("optcomma"));
    semicolonOption_ = option(QStringLiteral("&Semicolon"), QStringLiteral("optsemicolon"));
    tabOption_ = option(QStringLiteral("&Tab"), QStringLiteral("opttab"));
    auto* separators = optionGroup(QStringLiteral("Separator"), QStringLiteral("fraseparator"), this,
                                   {commaOption_, semicolonOption_, tabOption_});

    markBox_ = new QCheckBox(QStringLiteral("For spreadsheets (UTF-8 with &byte-order mark)"), this);
    markBox_->setObjectName(QStringLiteral("chkbom"));

    namesOption_ = option(QStringLiteral("&Names only"), QStringLiteral("optnames"));
    averagesOption_ = option(QStringLiteral("Names and &averages"), QStringLiteral("optaverages"));
    gradesOption_ = option(QStringLiteral("Names, averages and every &grade"), QStringLiteral("optgrades"));
    auto* columns = optionGroup(QStringLiteral("Columns"), QStringLiteral("fracolumns"), this,
                                {namesOption_, averagesOption_, gradesOption_});

    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdok"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cmdcancel"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(okButton_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(separators);
    layout->addWidget(markBox_);
    layout->addWidget(columns);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    using Separator = ExportOptions::Separator;
    using Columns = ExportOptions::Columns;
    // At most one button per group receives true: an initial Semicolon gives false, true, false.
    commaOption_->setChecked(initial.separator == Separator::Comma);
    semicolonOption_->setChecked(initial.separator == Separator::Semicolon);
    tabOption_->setChecked(initial.separator == Separator::Tab);
    markBox_->setChecked(initial.byteOrderMark);
    namesOption_->setChecked(initial.columns == Columns::Names);
    averagesOption_->setChecked(initial.columns == Columns::Averages);
    gradesOption_->setChecked(initial.columns == Columns::Grades);
    // The arrow keys move through the separators at once; Enter still presses OK.
    for (QRadioButton* separator : {commaOption_, semicolonOption_, tabOption_})
        if (separator->isChecked())
            separator->setFocus(Qt::OtherFocusReason);
}

// Comma and Grades are the fallbacks when neither of the other two buttons in their group is
// checked, so both fields are set whatever the widgets' state.
ExportOptions ExportOptionsDialog::options() const {
    using Separator = ExportOptions::Separator;
    using Columns = ExportOptions::Columns;
    ExportOptions chosen;
    chosen.separator = semicolonOption_->isChecked() ? Separator::Semicolon
                       : tabOption_->isChecked()     ? Separator::Tab
                                                     : Separator::Comma;
    chosen.byteOrderMark = markBox_->isChecked();
    chosen.columns = namesOption_->isChecked()      ? Columns::Names
                     : averagesOption_->isChecked() ? Columns::Averages
                                                    : Columns::Grades;
    return chosen;
}
