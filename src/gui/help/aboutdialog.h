#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's title, what it is for, and the version of this build with the operating
// system it runs on and the program file's name. It opens centred on the screen, whatever the position
// of the window it belongs to, and "&Ok" closes and discards it.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The three version lines: the product name; " Version ", major "." minor and revision written
    // together, " for " and the operating system; "FileName: " and the program file's name.
    static QString versionText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();

    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* version_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool placed_ = false;
};
