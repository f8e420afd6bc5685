#pragma once

#include <QObject>

// Makes a button reached by its access key act at once. Qt presses such a button through an animated
// click: it shows pressed for 100 ms before it reports the click, a wait felt on every step by keyboard
// users. Installed once on the application, this filter takes the access key of every button (its own
// mnemonic, or a label's whose buddy it is) and clicks the enabled, shown button at once; a key shared by
// several buttons is left to Qt, which moves the focus among them, and a key that one button shares with a
// menu of the menu bar presses the button.
class InstantAccessKeys : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the running application, once.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
