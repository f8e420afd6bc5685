#pragma once

// Starting a new class as a teacher does: the main window in grades mode, the New dialog filled in and Ok
// pressed.

#include "gui/app/mainwindow.h"
#include "gui/grades/newclassdialog.h"
#include "testutil.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

namespace NewClassTest {

inline std::unique_ptr<MainWindow> startedWindow() {
    auto w = std::make_unique<MainWindow>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    w->commandGradesMode();
    return w;
}

// The New dialog on the screen, or nullptr.
inline NewClassDialog* newDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<NewClassDialog*>(top); d && d->isVisible())
            return d;
    return nullptr;
}

// Fills in the New dialog with the file name, the way to the student list (the option's object name:
// "Option1" New, "Option2" Duplicate, "Option3" a spreadsheet) and Sorted, and presses Ok.
inline void answerNew(MainWindow& w, const QString& name, const QString& option, bool sorted) {
    w.commandNew();
    NewClassDialog* dialog = newDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("form3"));
    QTest::keyClicks(dialog->nameBox(), name);
    auto* choice = dialog->findChild<QRadioButton*>(option);
    QVERIFY(choice);
    choice->setChecked(true);
    dialog->sortedCheck()->setChecked(sorted);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace NewClassTest
