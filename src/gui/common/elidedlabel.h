#pragma once

#include "gui/common/elidedcontrol.h"

#include <QLabel>

// A one-line label for a text that comes from the teacher's data (a name, a caption built from a file
// name). text() is always the whole text; when it is wider than the label, the label draws it cut with "…"
// (at the right, or where setElideMode() says) and shows the whole text as its tooltip. It follows changes
// of size, font and text.
class ElidedLabel : public ElidedControl<QLabel> {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    // Hides QLabel::setText so that the tooltip follows the text.
    void setText(const QString& text);
    void clear();
    // Where a text too wide is cut: Qt::ElideRight (the default), Qt::ElideMiddle or Qt::ElideLeft.
    void setElideMode(Qt::TextElideMode mode);
    // What the label draws: text(), or its cut form.
    QString displayedText() const override;
    // The width the text has inside the frame and margins.
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QString wholeText() const override;

private:
    Qt::TextElideMode elideMode_ = Qt::ElideRight;
};
