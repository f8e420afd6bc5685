#pragma once

#include "gui/common/screencontext.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The Add New Student dialog: the name of a late student. Ok with a name closes the dialog and adds the
// student to a class file the teacher then chooses; with an empty name it only puts the focus back in the
// name box. A name never holds a double quote.
class AddStudentDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddStudentDialog(const ScreenContext& context);

    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();

    ScreenContext context_;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
