#pragma once

// Answering the options dialog that File "Export..." shows before its file chooser, as a user would: by
// clicking its controls (found by objectName), by access keys, Enter and Esc, or by setting every choice.

#include "core/grades/exportoptions.h"
#include "gui/grades/exportoptionsdialog.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QRadioButton>
#include <QTimer>
#include <memory>

namespace ExportTestHelp {

// What the options dialog showed when it came up.
struct SeenOptions {
    bool seen = false;
    ExportOptions shown;
    QString title;
    bool okIsDefault = false;
};

inline void record(SeenOptions& seen, ExportOptionsDialog* dialog) {
    seen.seen = true;
    seen.shown = dialog->options();
    seen.title = dialog->windowTitle();
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdok"));
    seen.okIsDefault = ok && ok->isDefault();
}

// Answers the next options dialog step by step. A step is the objectName of a control to click, "close"
// for the close box, or a key as QKeySequence writes it ("Alt+S", "Return", "Escape"), typed into the
// focused control once the dialog is the active window. When the steps leave the dialog up, OK is clicked.
inline std::shared_ptr<SeenOptions> answerExportOptions(const QStringList& steps) {
    auto seen = std::make_shared<SeenOptions>();
    TestUtil::whenModal<ExportOptionsDialog>([seen, steps](ExportOptionsDialog* dialog) {
        record(*seen, dialog);
        for (const QString& step : steps) {
            if (!dialog->isVisible())
                break;
            if (auto* control = dialog->findChild<QAbstractButton*>(step)) {
                control->click();
                continue;
            }
            if (step == u"close") {
                dialog->close();
                continue;
            }
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                qWarning("the export options dialog did not become active");
            const QKeyCombination key = QKeySequence(step)[0];
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : dialog, key.key(), key.keyboardModifiers());
            // An access key shows its button pressed for a moment before it clicks it.
            const bool released = QTest::qWaitFor([dialog] {
                for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                    if (button->isDown())
                        return false;
                return true;
            });
            if (!released)
                qWarning("a button of the export options dialog stayed pressed");
        }
        if (dialog->isVisible())
            dialog->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    return seen;
}

// Answers the next options dialog with every choice set as in choose, then OK.
inline std::shared_ptr<SeenOptions> answerExportOptions(const ExportOptions& choose) {
    auto seen = std::make_shared<SeenOptions>();
    TestUtil::whenModal<ExportOptionsDialog>([seen, choose](ExportOptionsDialog* dialog) {
        record(*seen, dialog);
        using Separator = ExportOptions::Separator;
        using Columns = ExportOptions::Columns;
        const auto check = [dialog](const char* name) {
            dialog->findChild<QRadioButton*>(QLatin1String(name))->setChecked(true);
        };
        check(choose.separator == Separator::Comma       ? "optcomma"
              : choose.separator == Separator::Semicolon ? "optsemicolon"
                                                         : "opttab");
        check(choose.columns == Columns::Names      ? "optnames"
              : choose.columns == Columns::Averages ? "optaverages"
                                                    : "optgrades");
        dialog->findChild<QCheckBox*>(QStringLiteral("chkbom"))->setChecked(choose.byteOrderMark);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    return seen;
}

// While it lives, cancels every file chooser that comes up and counts it: for showing that none does.
// Unlike a timed answer it stops with the test, so it can never answer a later test's chooser.
class ChooserWatch {
public:
    ChooserWatch() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ++count_;
                chooser->reject();
            }
        });
        timer_.start();
    }
    int count() const { return count_; }

private:
    QTimer timer_;
    int count_ = 0;
};

} // namespace ExportTestHelp
