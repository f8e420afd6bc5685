#pragma once

#include "gui/common/documentfiles.h"
#include "gui/common/newdocumentdialog.h"

class QRadioButton;

// The New dialog of lessons mode: the new plan's file name and where its period names come from
// (Default "Period 1" to "Period 7", Custom typed one by one, or Duplicate from another plan file).
class NewPlanDialog : public NewDocumentDialog {
    Q_OBJECT
public:
    explicit NewPlanDialog(const ScreenContext& context);

    QRadioButton* defaultOption() const { return defaultOption_; }
    QRadioButton* customOption() const { return customOption_; }
    QRadioButton* duplicateOption() const { return duplicateOption_; }

    // How the last Duplicate's choice of a plan file ended (Read until a Duplicate has been tried).
    OpenOutcome duplicateOutcome() const { return duplicateOutcome_; }

public slots:
    void reject() override; // "&Cancel", Esc and the close box

private:
    void ok() override;

    OpenOutcome duplicateOutcome_ = OpenOutcome::Read;
    QRadioButton* defaultOption_ = nullptr;
    QRadioButton* customOption_ = nullptr;
    QRadioButton* duplicateOption_ = nullptr;
};
