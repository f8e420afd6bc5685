#pragma once

#include <QMessageBox>
#include <QString>

// Message boxes and the input box, as the screens use them. All are real modal Qt dialogs.
namespace Messages {

// A message box with the given buttons, icon, title and default button; returns the button pressed.
QMessageBox::StandardButton ask(QWidget* parent, const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                QMessageBox::StandardButton defaultButton);

// "Error!" with an OK button and no icon: prefix ("Unable to OPEN this file. " and the like) followed
// directly by the description.
void fileError(QWidget* parent, const QString& prefix, const QString& description);

inline const QString OpenFailed = QStringLiteral("Unable to OPEN this file. ");
inline const QString SaveFailed = QStringLiteral("Unable to SAVE this file. ");
inline const QString PrintFailed = QStringLiteral("Unable to PRINT this file. ");

// The "Printer On?" question; true for OK.
bool printerOn(QWidget* parent);

// An input box with a prompt, title and default entry; returns the entry, or an empty text on Cancel.
QString inputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText);

// The system beep.
void beep();

} // namespace Messages
