#pragma once

#include "gui/common/elidedcontrol.h"

#include <QLineEdit>

// A one-line text box for a text from the teacher's data (a name, a profile value). While the box has the
// focus it edits as any text box; without the focus, a text wider than the box is drawn cut at the right
// with "…", and the whole text is the box's tooltip. text() is always the whole text.
class ElidedLineEdit : public ElidedControl<QLineEdit> {
    Q_OBJECT
public:
    explicit ElidedLineEdit(QWidget* parent = nullptr);

    // What the box draws while it does not have the focus: text(), or its cut form.
    QString displayedText() const override;
    // The width the text has inside the box's frame and margins.
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QString wholeText() const override;

private:
    QRect textRect() const;
};
