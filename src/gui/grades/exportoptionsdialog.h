#pragma once

#include "core/grades/exportoptions.h"
#include "gui/common/screencontext.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

// The small dialog File "Export..." shows before its file chooser: the separator between the fields
// (comma, semicolon or tab), whether the table starts with a UTF-8 byte-order mark for spreadsheets, and the
// columns (the names only; the names and averages; the names, averages and every grade). It opens on the
// choices it is given (the last export's) and is run with exec(): "&OK", the default button and so Enter too,
// accepts and options() hands the choices back; "&Cancel", Esc and the close box reject it, and the caller
// then exports nothing. Every choice has an access key.
class ExportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ExportOptionsDialog(const ScreenContext& context, const ExportOptions& initial);

    // The choices as the dialog shows them now.
    ExportOptions options() const;

private:
    QRadioButton* commaOption_ = nullptr;
    QRadioButton* semicolonOption_ = nullptr;
    QRadioButton* tabOption_ = nullptr;
    QCheckBox* markBox_ = nullptr;
    QRadioButton* namesOption_ = nullptr;
    QRadioButton* averagesOption_ = nullptr;
    QRadioButton* gradesOption_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
