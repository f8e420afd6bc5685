/*
 * Puts up modal message boxes and a one-line input box and hands each answer back as a return
 * value. The file error and the printer question are fixed wordings passed to the general ask, so
 * they share its handling of Escape and of the mouse pointer. The input box runs a dialog of its
 * own and does not touch the pointer.
 */
#include "gui/platform/messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace Messages {

QMessageBox::StandardButton ask(QWidget* parent, const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setDefaultButton(defaultButton);
    // With Cancel as the escape button, the Escape key and closing the box both return Cancel,
    // which printerOn reads as a no.
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    // A pointer left on the hourglass would hide that the program is waiting for an answer.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    // The arrow goes on top of the override stack only when an override was set, and the matching
    // restore brings the caller's hourglass back.
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    return answer;
}

void fileError(QWidget* parent, const QString& prefix, const QString& description) {
    ask(parent, prefix + description, QStringLiteral("Error!"), QMessageBox::Ok, QMessageBox::NoIcon,
        QMessageBox::Ok);
}

bool printerOn(QWidget* parent) {
    return ask(parent, QStringLiteral("Insure that your printer is on."), QStringLiteral("Printer On?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question,
               QMessageBox::Ok) == QMessageBox::Ok;
}

QString inputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // The prompt may be set off by blank lines on screen; the box is named by its words alone.
    if (auto* box = dialog.findChild<QLineEdit*>())
        box->setAccessibleName(prompt.simplified());
    // An OK on an emptied entry gives an empty text as well, so isEmpty does not tell it from
    // Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void beep() {
    QApplication::beep();
}

} // namespace Messages
