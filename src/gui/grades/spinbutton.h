#pragma once

#include <QWidget>

class QToolButton;

// A spin control: an up and a down arrow and nothing else. It takes the focus, and the Up and Down keys
// press its arrows. What a step means is up to its owner, who also tells it the value it stands at in
// words (setValueText) for a screen reader, which knows it as a spin box.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // The value the control stands at, as a screen reader reads it; a change is announced.
    QString valueText() const { return valueText_; }
    void setValueText(const QString& text);

signals:
    void spinUp();
    void spinDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QString valueText_;
};
