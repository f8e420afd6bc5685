#pragma once

#include "gui/common/documentfiles.h"
#include "gui/common/newdocumentdialog.h"

class QCheckBox;
class QRadioButton;

// The New dialog of grades mode: the new class's file name (".grd" is added; empty gives "untitled"),
// whether its student list starts empty ("New"), with the names of another class file ("Duplicate") or
// with names read from a spreadsheet saved as CSV or tab-separated text ("From a spreadsheet"), and whether
// the list is kept sorted. Ok opens the Name Entry screen on the new, still unsaved class; a cancelled or
// unreadable Duplicate or spreadsheet brings the dialog back with its entries as they were.
class NewClassDialog : public NewDocumentDialog {
    Q_OBJECT
public:
    explicit NewClassDialog(const ScreenContext& context);

    QRadioButton* newOption() const { return newOption_; }
    QRadioButton* duplicateOption() const { return duplicateOption_; }
    QRadioButton* spreadsheetOption() const { return spreadsheetOption_; }
    QCheckBox* sortedCheck() const { return sortedCheck_; }

public slots:
    void reject() override; // "&Cancel", Esc and the close box

private:
    void ok() override;
    // Reads the student names of a chosen class file; the names go to names.
    OpenOutcome duplicateStudentList(QStringList& names);
    // Reads a chosen spreadsheet file and lets the teacher choose its names; the names go to names.
    OpenOutcome spreadsheetStudentList(QStringList& names);

    QRadioButton* newOption_ = nullptr;
    QRadioButton* duplicateOption_ = nullptr;
    QRadioButton* spreadsheetOption_ = nullptr;
    QCheckBox* sortedCheck_ = nullptr;
};
