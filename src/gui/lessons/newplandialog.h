#pragma once

#include <QDialog>

class MainWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The New dialog of lessons mode: the new plan's file name and where its period names come from
// (Default "Period 1" to "Period 7", Custom typed one by one, or Duplicate from another plan file).
class NewPlanDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewPlanDialog(MainWindow& main);

    QLineEdit* nameBox() const { return text1_; }
    QRadioButton* defaultOption() const { return optDefault_; }
    QRadioButton* customOption() const { return optCustom_; }
    QRadioButton* duplicateOption() const { return optDuplicate_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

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

    MainWindow& main_;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QRadioButton* optDefault_ = nullptr;
    QRadioButton* optCustom_ = nullptr;
    QRadioButton* optDuplicate_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
