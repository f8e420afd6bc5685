/*
 * Passes one fixed paragraph to the common message helper, with OK as the only button, so show()
 * has no answer to look at.
 */
#include "gui/help/disclaimer.h"

#include "gui/platform/messages.h"

namespace Disclaimer {

QString text() {
    // The compiler joins these pieces into one string. Each piece but the last ends with a space,
    // without which two words would run together at the seam.
    return QStringLiteral(
        "The authors of Quillory make no warranties of any kind about this software, expressed or implied, "
        "and disclaim in particular any implied warranty of merchantability or of fitness for a particular "
        "purpose. The authors shall not be liable for any special, incidental, consequential, indirect or "
        "similar damages, such as lost data, lost profits or lost savings, arising from the use of Quillory "
        "or from being unable to use it, even if they were told that such damages might occur. Whatever the "
        "form of the claim, the authors' liability never exceeds the price paid for the right to use this "
        "software. You take on the whole risk as to the quality and performance of Quillory.");
}

void show(QWidget* parent) {
    Messages::ask(parent, text(), QStringLiteral("Disclaimer"), QMessageBox::Ok, QMessageBox::NoIcon,
                  QMessageBox::Ok);
}

} // namespace Disclaimer
