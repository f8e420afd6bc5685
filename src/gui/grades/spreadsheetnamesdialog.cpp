/*
 * Lets the user pick the columns of a table that hold student names, and keeps the resulting names
 * for the caller. The constructor fills the preview and the column lists, shows a first guess and
 * only then connects the signals. From then on a change of column or option runs columnsChanged(),
 * showColumns() and showChoice() in turn, while the heading box runs showChoice() alone. The
 * controls themselves hold the choice, which columns() reads; NameListImport turns rows and choice
 * into names, once for the count and afresh in ok().
 */
#include "gui/grades/spreadsheetnamesdialog.h"

#include "core/grades/gradebook.h"
#include "core/records/messagetext.h"
#include "gui/common/elidedcombobox.h"
#include "gui/common/elidedlabel.h"
#include "gui/common/readablecolour.h"
#include "gui/common/windowhost.h"
#include "gui/platform/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Names from a Spreadsheet");

// A column's letters as a spreadsheet program shows them: A to Z, then AA, AB, ...
QString columnLetters(int column) {
    QString letters;
    // Counts from 1 and takes one off at each step, because these letters have no zero. Column 27
    // starts as c = 28: 27 % 26 = 1 gives B, then c = 27 / 26 = 1 gives A in front, so "AB";
    // column 26 gives "AA".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

// A cell as the preview shows it: on one line, a long text cut.
QString previewText(const QString& cell) {
    // Cut first, so that a huge cell costs little to clean up; shortenedForMessage() then makes
    // the final cut.
    QString text = cell.left(200);
    text.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    return shortenedForMessage(text);
}

} // namespace

SpreadsheetNamesDialog::SpreadsheetNamesDialog(const ScreenContext& context, const SpreadsheetReader& table,
                                               const QString& fileName)
    : QDialog(context.host.dialogParent()), rows_(table.rows()), columnCount_(table.columnCount()) {
    setObjectName(QStringLiteral("frmimportnames"));
    setWindowTitle(Title);

    auto* fileLabel = new ElidedLabel(this);
    fileLabel->setObjectName(QStringLiteral("lblfile"));
    // Both parts go into one arg() call, so a "%2" within the file name is not taken for a
    // placeholder.
    fileLabel->setText(QStringLiteral("%1 (%2): the first rows").arg(fileName, table.description()));
    fileLabel_ = fileLabel;

    preview_ = new QTableWidget(this);
    preview_->setObjectName(QStringLiteral("grdpreview"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setSelectionMode(QAbstractItemView::NoSelection);
    preview_->setWordWrap(false);
    preview_->setFocusPolicy(Qt::NoFocus);

    nameOption_ = new QRadioButton(QStringLiteral("One column holds the &name:"), this);
    nameOption_->setObjectName(QStringLiteral("optname"));
    nameCombo_ = new ElidedComboBox(this);
    nameCombo_->setObjectName(QStringLiteral("cboname"));
    joinOption_ = new QRadioButton(
        QStringLiteral("&Join a last-name and a first-name column as \"Last, First\":"), this);
    joinOption_->setObjectName(QStringLiteral("optjoin"));
    auto* lastLabel = new QLabel(QStringLiteral("&Last name:"), this);
    lastCombo_ = new ElidedComboBox(this);
    lastCombo_->setObjectName(QStringLiteral("cbolast"));
    lastLabel->setBuddy(lastCombo_);
    auto* firstLabel = new QLabel(QStringLiteral("&First name:"), this);
    firstCombo_ = new ElidedComboBox(this);
    firstCombo_->setObjectName(QStringLiteral("cbofirst"));
    firstLabel->setBuddy(firstCombo_);
    headingCheck_ = new QCheckBox(QStringLiteral("First row is a &heading"), this);
    headingCheck_->setObjectName(QStringLiteral("chkheading"));
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("lblcount"));

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("cmdok"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cmdcancel"));

    auto* choices = new QGridLayout;
    choices->addWidget(nameOption_, 0, 0, 1, 2);
    choices->addWidget(nameCombo_, 0, 2, 1, 2);
    choices->addWidget(joinOption_, 1, 0, 1, 4);
    choices->addWidget(lastLabel, 2, 0, Qt::AlignRight);
    choices->addWidget(lastCombo_, 2, 1);
    choices->addWidget(firstLabel, 2, 2, Qt::AlignRight);
    choices->addWidget(firstCombo_, 2, 3);
    choices->setColumnMinimumWidth(0, 110);
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(countLabel_, 1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel_);
    layout->addWidget(preview_);
    layout->addLayout(choices);
    layout->addWidget(headingCheck_);
    layout->addLayout(buttons);

    // The order matters: showColumns() selects entries that fillColumnChoices() must have added,
    // and through showChoice() colours the items that fillPreview() made.
    fillPreview();
    fillColumnChoices();
    showColumns(NameListImport::guessColumns(rows_));

    // The two options share a parent and so exclude each other: a switch either way toggles
    // nameOption_, and one connection serves both. Connecting only now keeps the filling above,
    // where a first entry changes a combo's index from -1 to 0, from calling columnsChanged().
    connect(nameOption_, &QRadioButton::toggled, this, &SpreadsheetNamesDialog::columnsChanged);
    for (QComboBox* combo : {nameCombo_, lastCombo_, firstCombo_})
        connect(combo, &QComboBox::currentIndexChanged, this, &SpreadsheetNamesDialog::columnsChanged);
    connect(headingCheck_, &QCheckBox::toggled, this, &SpreadsheetNamesDialog::showChoice);
    connect(okButton_, &QPushButton::clicked, this, &SpreadsheetNamesDialog::ok);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, sizeHint().height());
}

// ---- Showing the table and the choice -----------------------------------------------------------------

void SpreadsheetNamesDialog::fillPreview() {
    const int shown = std::min<int>(PreviewRows, static_cast<int>(rows_.size()));
    preview_->setRowCount(shown);
    preview_->setColumnCount(columnCount_);
    QStringList letters;
    for (int c = 0; c < columnCount_; ++c)
        letters << columnLetters(c);
    preview_->setHorizontalHeaderLabels(letters);
    QStringList numbers;
    for (int r = 0; r < shown; ++r) {
        // The row header shows the number the reader gave the row, not its place in the preview.
        numbers << QString::number(rows_[r].number);
        // A row with fewer cells than the table has columns leaves the rest without an item;
        // showChoice() has to allow for that.
        for (int c = 0; c < rows_[r].cells.size(); ++c) {
            auto* item = new QTableWidgetItem(previewText(rows_[r].cells[c]));
            item->setToolTip(rows_[r].cells[c].left(1000));
            preview_->setItem(r, c, item);
        }
    }
    preview_->setVerticalHeaderLabels(numbers);
    preview_->resizeColumnsToContents();
    // Columns fit their contents up to 220 pixels, so one long text cannot push the others out of
    // view.
    for (int c = 0; c < columnCount_; ++c)
        preview_->setColumnWidth(c, std::min(preview_->columnWidth(c), 220));
    // Room for every preview row, the header and a horizontal scroll bar.
    const int height = preview_->horizontalHeader()->sizeHint().height() +
                       PreviewRows * preview_->verticalHeader()->defaultSectionSize() +
                       preview_->horizontalScrollBar()->sizeHint().height() + 2 * preview_->frameWidth();
    // Reckoned with PreviewRows, not the rows shown, so a file of 3 rows gets the same height as a
    // long one.
    preview_->setMinimumHeight(height);
}

void SpreadsheetNamesDialog::fillColumnChoices() {
    for (QComboBox* combo : {nameCombo_, lastCombo_, firstCombo_}) {
        for (int c = 0; c < columnCount_; ++c) {
            // The first row serves as a hint whether or not it is a heading: "Surname" in the
            // second column gives "Column B: Surname". A blank cell, or a first row too short to
            // reach the column, gives just "Column B".
            const QString head =
                rows_.isEmpty()
                    ? QString()
                    : previewText(c < rows_.first().cells.size() ? rows_.first().cells[c] : QString());
            combo->addItem(head.trimmed().isEmpty()
                               ? QStringLiteral("Column %1").arg(columnLetters(c))
                               : QStringLiteral("Column %1: %2").arg(columnLetters(c), head.trimmed()));
        }
    }
}

void SpreadsheetNamesDialog::showColumns(const NameListImport::Columns& columns) {
    // Without the blockers each setter below could call columnsChanged(), which calls this method
    // again before all the controls are set. They hold until the method returns.
    const QSignalBlocker blockName(nameOption_);
    const QSignalBlocker blockJoin(joinOption_);
    const QSignalBlocker blockNameCombo(nameCombo_);
    const QSignalBlocker blockLast(lastCombo_);
    const QSignalBlocker blockFirst(firstCombo_);
    const QSignalBlocker blockHeading(headingCheck_);
    (columns.joined ? joinOption_ : nameOption_)->setChecked(true);
    // An index past the end falls back to the last column: in a table of one column, 1 becomes 0.
    // In a table without columns the result is -1, which a combo box takes as no selection.
    nameCombo_->setCurrentIndex(std::min(columns.name, columnCount_ - 1));
    lastCombo_->setCurrentIndex(std::min(columns.last, columnCount_ - 1));
    firstCombo_->setCurrentIndex(std::min(columns.first, columnCount_ - 1));
    headingCheck_->setChecked(columns.heading);
    // The combos of the option not in use are disabled but keep their index, so switching back
    // finds the earlier choice.
    nameCombo_->setEnabled(!columns.joined);
    lastCombo_->setEnabled(columns.joined);
    firstCombo_->setEnabled(columns.joined);
    // The blocked signals cannot bring the preview and the count up to date, so this is called
    // directly.
    showChoice();
}

NameListImport::Columns SpreadsheetNamesDialog::columns() const {
    NameListImport::Columns columns;
    columns.joined = joinOption_->isChecked();
    columns.name = nameCombo_->currentIndex();
    columns.last = lastCombo_->currentIndex();
    columns.first = firstCombo_->currentIndex();
    columns.heading = headingCheck_->isChecked();
    return columns;
}

// Other columns: the heading box is guessed again for them.
void SpreadsheetNamesDialog::columnsChanged() {
    // The guess replaces the state of the heading box, so a tick set by hand lasts only until the
    // next change of column or option.
    NameListImport::Columns chosen = columns();
    chosen.heading = NameListImport::looksLikeHeading(rows_, chosen);
    showColumns(chosen);
}

// The preview marks the cells that give names; a heading row is shown greyed. The count follows.
void SpreadsheetNamesDialog::showChoice() {
    const NameListImport::Columns chosen = columns();
    QColor marked = palette().color(QPalette::Highlight);
    // Nearly transparent, 48 of 255, so the cell's text stays legible on the mark.
    marked.setAlpha(48);
    // Greyed, yet readable on the list's background in any palette.
    const QColor greyed = ReadableColour::on(palette().color(QPalette::Disabled, QPalette::Text),
                                             palette().color(QPalette::Base));
    for (int r = 0; r < preview_->rowCount(); ++r)
        for (int c = 0; c < preview_->columnCount(); ++c) {
            QTableWidgetItem* item = preview_->item(r, c);
            if (!item)
                continue;
            const bool isName = chosen.joined ? c == chosen.last || c == chosen.first : c == chosen.name;
            // Only the first row can be a heading, and it then loses the name mark even in a
            // chosen column.
            const bool isHeading = r == 0 && chosen.heading;
            // An empty brush restores the view's own colour, which clears what an earlier choice
            // had marked.
            item->setBackground(isName && !isHeading ? QBrush(marked) : QBrush());
            item->setForeground(isHeading ? QBrush(greyed) : QBrush());
        }

    // Counts over all rows, not just those in the preview: a file of 30 names shows 8 rows at most
    // but says "30 names".
    const auto count = NameListImport(rows_, chosen).names().size();
    if (count == 0)
        countLabel_->setText(QStringLiteral("No names in the chosen columns"));
    else if (count > Gradebook::MaxStudents)
        countLabel_->setText(QStringLiteral("%1 names: more than the %2 a class holds")
                                 .arg(count)
                                 .arg(Gradebook::MaxStudents));
    else
        countLabel_->setText(count == 1 ? QStringLiteral("1 name") : QStringLiteral("%1 names").arg(count));
}

// ---- Taking the names ---------------------------------------------------------------------------------

void SpreadsheetNamesDialog::ok() {
    const NameListImport import(rows_, columns());
    if (import.names().isEmpty()) {
        Messages::ask(this, QStringLiteral("The chosen columns hold no names."), Title, QMessageBox::Ok,
                      QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    // Refusal comes before the question about a long list, so nobody agrees to shorten a list that
    // is then turned down.
    if (const QString refusal = import.refusal(); !refusal.isEmpty()) {
        Messages::ask(this, refusal, Title, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    // Only Yes goes on. No is the default, and any other answer leaves the dialog open with its
    // choice unchanged.
    if (import.isOverFull() &&
        Messages::ask(this, import.overflowQuestion(), Title, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Question, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Set before accept(), since the caller reads names() as soon as exec() returns. The early
    // returns above leave names_ empty.
    names_ = import.firstNames();
    accept();
}
