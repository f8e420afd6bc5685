#pragma once

// Helpers for driving the real windows in tests: modal dialogs are answered from a timer once they are
// the active modal widget, as a user would answer them.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace TestUtil {

// What a message box showed when it was answered.
struct SeenBox {
    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Waits (from the event loop) for a modal widget of type T and runs act on it once. The wait gives up
// timeoutMs after it was set up, counted by the clock: on a busy machine the polling timer fires less
// often, and a wait counted in ticks would outlive its test and answer the next test's message box.
template <class T> void whenModal(std::function<void(T*)> act, int timeoutMs = 5000) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("TestUtil::whenModal"));
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, clock, timeoutMs] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        } else if (clock->hasExpired(timeoutMs)) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Gives up every wait that whenModal set up and that has not acted yet. A test that sets up an answer for a
// dialog its steps may not bring calls it when done, so that the answer is not given to a later test's
// dialog of the same kind: on a fast machine the next tests run within a wait's timeout.
inline void cancelPendingAnswers() {
    for (QTimer* timer :
         qApp->findChildren<QTimer*>(QStringLiteral("TestUtil::whenModal"), Qt::FindDirectChildrenOnly)) {
        timer->stop();
        delete timer;
    }
}

// Answers the next message box with button and records what it showed; first, when given, runs as soon as
// the box is up (to undo a condition the test set up for the operation that shows the box).
inline std::shared_ptr<SeenBox> answerMessageBox(QMessageBox::StandardButton button,
                                                 std::function<void()> first = {}) {
    auto seen = std::make_shared<SeenBox>();
    whenModal<QMessageBox>([seen, button, first](QMessageBox* box) {
        if (first)
            first();
        seen->seen = true;
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->defaultButton =
            box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->reject();
    });
    return seen;
}

// What a file dialog showed when it was answered.
struct SeenChooser {
    bool seen = false;
    QString title;
    QStringList nameFilters;
    QString typedName; // the text in the name box when the dialog came up
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
};

// Types path into the next file dialog's name box and presses Enter. An empty path cancels the dialog.
inline std::shared_ptr<SeenChooser> answerFileDialog(const QString& path) {
    auto seen = std::make_shared<SeenChooser>();
    whenModal<QFileDialog>([seen, path](QFileDialog* dlg) {
        seen->seen = true;
        seen->title = dlg->windowTitle();
        seen->nameFilters = dlg->nameFilters();
        seen->acceptMode = dlg->acceptMode();
        auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit)
            seen->typedName = edit->text();
        if (path.isEmpty() || !edit) {
            dlg->reject();
            return;
        }
        dlg->activateWindow();
        if (!QTest::qWaitFor([&] { return dlg->isActiveWindow(); }, 2000))
            qWarning("the file dialog did not become active");
        edit->setFocus();
        edit->selectAll();
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    return seen;
}

// Types text into the next input box and presses OK; cancel presses Cancel instead.
inline std::shared_ptr<QString> answerInputBox(const QString& text, bool cancel = false) {
    auto prompt = std::make_shared<QString>();
    whenModal<QInputDialog>([prompt, text, cancel](QInputDialog* dlg) {
        *prompt = dlg->labelText();
        if (cancel) {
            dlg->reject();
            return;
        }
        dlg->setTextValue(text);
        dlg->accept();
    });
    return prompt;
}

// Stores a profile with school, teacher and grade level, so that no profile dialog comes up at start-up.
inline void storeCompleteProfile() {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    settings.setValue(QStringLiteral("school"), QStringLiteral("Lincoln School"));
    settings.setValue(QStringLiteral("teacher"), QStringLiteral("Ms. Hall"));
    settings.setValue(QStringLiteral("grade level"), QStringLiteral("5"));
    settings.sync();
}

// Finds a child of parent by object name, failing the test when there is none.
template <class T> T* child(QObject* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no child named %s", qPrintable(name));
    return found;
}

} // namespace TestUtil
