#pragma once

#include <QString>

class QWidget;

// The disclaimer of the Help menu: one paragraph in a message box titled "Disclaimer" with an OK button
// and no icon.
namespace Disclaimer {

// The paragraph, without line breaks.
QString text();

// Shows the message and waits for OK.
void show(QWidget* parent);

} // namespace Disclaimer
