#pragma once

#include "gui/common/elidedcontrol.h"

#include <QPushButton>

// A push button whose caption comes from the teacher's data (a period name). text() is always the whole
// caption; when it is wider than the button, the button draws it cut at the right with "…" and shows the
// whole caption as its tooltip. An "&" marks the access key as on any button.
class ElidedButton : public ElidedControl<QPushButton> {
    Q_OBJECT
public:
    explicit ElidedButton(QWidget* parent = nullptr);

    // Hides QAbstractButton::setText so that the tooltip follows the caption.
    void setText(const QString& text);
    // What the button draws: text(), or its cut form.
    QString displayedText() const override;
    // The width the caption has inside the button's frame.
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QString wholeText() const override;
    bool textHasMnemonic() const override;
};
