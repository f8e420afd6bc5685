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

    QLineEdit* nameBox() const { return text1_; }
    QRadioButton* defaultOption() const { return optDefault_; }
    QRadioButton* customOption() const { return optCustom_; }
    QRadioButton* duplicateOption() const { return optDuplicate_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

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
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QRadioButton* optDefault_ = nullptr;
    QRadioButton* optCustom_ = nullptr;
    QRadioButton* optDuplicate_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
