#pragma once

#include "gui/common/screencontext.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>

class NewPlanDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The Custom period dialog: the seven period names of a new plan, typed one after the other (at most 10
// characters, no double quote). An empty entry takes the period's default name. Cancel returns to the New
// dialog and discards the names typed so far.
class CustomPeriodsDialog : public QDialog {
    Q_OBJECT
public:
    CustomPeriodsDialog(const ScreenContext& context, NewPlanDialog* newDialog);

    // The number of period names taken so far, 0 to 7.
    std::int16_t namesTaken = 0;

    QLabel* periodLabel() const { return periodLabel_; }
    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void reject() override; // "&Cancel", Esc and the close box

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool stillWanted();
    void ok();
    void unload();

    ScreenContext context_;
    QPointer<NewPlanDialog> newDialog_; // hidden while this dialog is up
    QStringList periodNames_;           // the names given so far, period 1 first
    QLabel* periodLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
