#pragma once

#include "gui/common/screencontext.h"

#include <QDialog>
#include <functional>

class Printer;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The class report Print dialog: the class name (from the file name, at most 15 characters, editable) and
// the printout: grand averages (stored or name order), all information, or the student chosen in the
// Edit Grid. The dialog is modeless and the Edit Grid stays usable beside it, so the student is asked for
// when Print is pressed, not when the dialog opens. "&Print" hides the dialog, asks "Printer On?" and prints
// through the printer service under the hourglass; a failure is reported as "Unable to PRINT this file. " and
// the reason. Print and Cancel both discard the dialog, so the next Print command starts afresh. "Pre&view"
// shows the chosen printout's pages first; Print there prints as "&Print" does.
class ClassReportDialog : public QDialog {
    Q_OBJECT
public:
    // The printouts the options choose, by their codes.
    enum Choice { GrandAverages = 1, AllInformation = 2, CurrentStudent = 3, GrandAveragesSorted = 4 };

    // currentStudent gives the student selected in the Edit Grid at the time it is called (-1 when there is
    // none).
    ClassReportDialog(const ScreenContext& context, std::function<int()> currentStudent);

    QLineEdit* classNameBox() const { return classNameBox_; }
    QRadioButton* grandOption() const { return grandOption_; }
    QRadioButton* allOption() const { return allOption_; }
    QRadioButton* studentOption() const { return studentOption_; }
    QCheckBox* sortedBox() const { return sortedBox_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* previewButton() const { return previewButton_; }

    // The printout the options choose now.
    Choice choice() const;

public slots:
    void reject() override; // "&Cancel", Esc and the close box

protected:
    void showEvent(QShowEvent* event) override;

private:
    void print();
    void preview();
    // Prints the chosen printout (student: the one for Current Student); error says why it failed.
    bool printChoice(Choice chosen, int student, Printer& printer, QString& error) const;
    void unload();

    ScreenContext context_;
    std::function<int()> currentStudent_;
    QLineEdit* classNameBox_ = nullptr;
    QRadioButton* grandOption_ = nullptr;
    QRadioButton* allOption_ = nullptr;
    QRadioButton* studentOption_ = nullptr;
    QCheckBox* sortedBox_ = nullptr;
    QListWidget* nameList_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
};
