#pragma once

// Shared steps of the lesson plan window tests: the top-level dialogs by name, fixture files, and making or
// opening a plan through the real windows.

#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/lessons/newplandialog.h"
#include "testutil.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace LessonTest {

using namespace Fixtures;

// The shown top-level window with that object name.
template <class T = QWidget> T* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<T*>(w);
    return nullptr;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// New, the name typed, the period type chosen and Ok pressed. Returns the New dialog (gone unless the
// command stays in it).
inline NewPlanDialog* newPlan(MainWindow& w, const QString& name,
                              const QString& option = QStringLiteral("optdefault")) {
    w.commandNew();
    auto* dialog = shownWindow<NewPlanDialog>(QStringLiteral("Form1"));
    if (!dialog)
        return nullptr;
    dialog->nameBox()->setText(name);
    dialog->findChild<QRadioButton*>(option)->click();
    dialog->okButton()->click();
    return dialog;
}

// Opens path through the real file chooser.
inline std::shared_ptr<TestUtil::SeenChooser> openPlan(MainWindow& w, const QString& path) {
    auto seen = TestUtil::answerFileDialog(path);
    w.commandOpen();
    return seen;
}

inline LessonEditorScreen* editor(MainWindow& w) {
    return w.findChild<LessonEditorScreen*>(QStringLiteral("form2"));
}

} // namespace LessonTest
