#pragma once

#include "gui/common/documentfiles.h"
#include "gui/common/screencontext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The New dialog of lessons mode: the new plan's file name and where its period names come from
// (Default "Period 1" to "Period 7", Custom typed one by one, or Duplicate from another plan file).
class NewPlanDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewPlanDialog(const ScreenContext& context);

    QLineEdit* nameBox() const { return nameBox_; }
    QRadioButton* defaultOption() const { return defaultOption_; }
    QRadioButton* customOption() const { return customOption_; }
    QRadioButton* duplicateOption() const { return duplicateOption_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // How the last Duplicate's choice of a plan file ended (Read until a Duplicate has been tried).
    OpenOutcome duplicateOutcome() const { return duplicateOutcome_; }

    // Shows the dialog again (after a cancelled or failed Duplicate, or Cancel in the Custom dialog).
    void showAgain();
    // Hides and discards the dialog.
    void unload();

public slots:
    void reject() override; // "&Cancel", Esc and the close box

protected:
    bool event(QEvent* event) override;

private:
    void ok();

    ScreenContext context_;
    OpenOutcome duplicateOutcome_ = OpenOutcome::Read;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QRadioButton* defaultOption_ = nullptr;
    QRadioButton* customOption_ = nullptr;
    QRadioButton* duplicateOption_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
