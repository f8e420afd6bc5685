#pragma once

#include "gui/common/screencontext.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// The profile dialog: a chalkboard without title bar on which the teacher writes the school, the
// teacher's name, the grade level and the subject. Every keystroke goes straight into the profile; Ok
// (or Esc) closes the board. It opens with the focus on the school box. The board keeps its own colours
// (chalk on slate, white on black boxes) on any desktop palette, and each box is named by its painted label.
class ProfileDialog : public QWidget {
    Q_OBJECT
public:
    explicit ProfileDialog(const ScreenContext& context);

    QLineEdit* box(int n) const; // Text1 to Text4

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activate();
    void accept();
    QLineEdit* makeBox(const QString& name, QString* field);

    ScreenContext context_;
    QLineEdit* boxes_[4] = {};
    QPushButton* okButton_ = nullptr;
};
