#pragma once

#include "core/grades/namelistimport.h"
#include "core/records/spreadsheetreader.h"
#include "gui/common/screencontext.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The dialog that takes the student names of a new class from a table read from a spreadsheet file. It
// shows the file's first rows under column letters and lets the teacher choose the column that holds the
// names, or a last-name and a first-name column to be joined "Last, First", and whether the first row is a
// heading. The first guess comes from the first row's headings, and the heading box is guessed again
// whenever the columns change; the preview marks the cells that give names and greys a heading row, and the
// number of names the choice gives is shown as it changes. Ok refuses names the class file cannot store,
// naming row and character; asks before taking only the first Gradebook::MaxStudents names of a longer list,
// naming the others; and with the names taken closes the dialog as accepted, names() holding them in file
// order. Cancel takes nothing.
class SpreadsheetNamesDialog : public QDialog {
    Q_OBJECT
public:
    // The rows shown in the preview.
    static constexpr int PreviewRows = 8;

    SpreadsheetNamesDialog(const ScreenContext& context, const SpreadsheetReader& table,
                           const QString& fileName);

    // The names taken, once the dialog was accepted.
    const QStringList& names() const { return names_; }

    // The current choice of columns and heading.
    NameListImport::Columns columns() const;

private:
    void fillPreview();
    void fillColumnChoices();
    void showColumns(const NameListImport::Columns& columns);
    void columnsChanged();
    void showChoice();
    void ok();

    QList<SpreadsheetReader::Row> rows_;
    int columnCount_ = 0;
    QStringList names_;

    QLabel* fileLabel_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QRadioButton* nameOption_ = nullptr;
    QComboBox* nameCombo_ = nullptr;
    QRadioButton* joinOption_ = nullptr;
    QComboBox* lastCombo_ = nullptr;
    QComboBox* firstCombo_ = nullptr;
    QCheckBox* headingCheck_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
