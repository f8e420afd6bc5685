#pragma once

#include "gui/common/screencontext.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the New dialogs of both modes share: "FileName:" over the name box (15 characters, centred), a
// frame of choices below it, "&Ok" (the default) and "&Cancel" to the right. The name box takes the focus
// whenever the dialog is shown or activated. Tab goes row by row: the name, Ok, the choices, Cancel. The
// dialog deletes itself when closed or unloaded.
class NewDocumentDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // Shows the dialog again (after a cancelled or failed Duplicate and the like).
    void showAgain();
    // Hides and discards the dialog.
    void unload();

protected:
    // frameCaption and frameHeight: the frame of choices, which the subclass fills through frame().
    NewDocumentDialog(const ScreenContext& context, const QString& frameCaption, int frameHeight);

    QLabel* nameLabel() const { return nameLabel_; }
    QGroupBox* frame() const { return frame_; }
    // Adds a choice to the frame's column.
    void addToFrame(QWidget* choice);

    // "&Ok": the subclass starts its new document.
    virtual void ok() = 0;
    bool event(QEvent* event) override;

    ScreenContext context_;

private:
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QWidget* lastChoice_ = nullptr; // the frame's last choice in the Tab order
};
