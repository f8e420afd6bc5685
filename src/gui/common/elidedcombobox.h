#pragma once

#include "gui/common/elidedcontrol.h"

#include <QComboBox>

// A drop-down list of names from the teacher's data (students). The list itself shows every name; the
// closed box shows the chosen name cut at the right with "…" when it is wider than the box, and then the
// whole name as its tooltip. currentText() is always the whole name.
class ElidedComboBox : public ElidedControl<QComboBox> {
    Q_OBJECT
public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

    // What the closed box draws: currentText(), or its cut form.
    QString displayedText() const override;
    // The width the chosen name has inside the box.
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QString wholeText() const override;
};
