#pragma once

#include <QWidget>

class QToolButton;

// A spin control: an up and a down arrow and nothing else. It takes the focus, and the Up and Down keys
// press its arrows. What a step means is up to its owner.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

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
};
