// The message boxes, the input box and the file chooser for keyboard and screen reader users: each opens on
// the control the teacher answers with, names its boxes by their labels (never by their value), lets Esc
// cancel, and passes the accessibility audit on light, dark and high-contrast desktops.

#include "gui/accessibilityaudit.h"
#include "gui/keyboardwalk.h"
#include "gui/palettes.h"
#include "gui/platform/chooserdialog.h"
#include "gui/platform/messages.h"
#include "testutil.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace TestUtil;

namespace {

// The name a screen reader speaks for control, as the audit hears it.
QString spoken(QWidget* dialog, const QString& control) {
    auto* w = dialog->findChild<QWidget*>(control);
    return w ? AccessibilityAudit::spokenName(w) : QStringLiteral("(no %1)").arg(control);
}

} // namespace

class TestPlatformDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }

    void cleanup() { QApplication::setPalette(Palettes::light()); }

    // The input box's prompt is set off by blank lines on the screen; its box is named by the prompt's words
    // and has the cursor, with the entry offered selected.
    void theInputBoxIsNamedByItsPrompt() {
        QString name;
        QString focus;
        QString value;
        whenModal<QInputDialog>([&](QInputDialog* dialog) {
            auto* box = dialog->findChild<QLineEdit*>();
            if (!KeyboardWalk::showActive(dialog))
                qWarning("the input box did not become active");
            name = AccessibilityAudit::spokenName(box);
            focus = QApplication::focusWidget() == box ? QStringLiteral("box") : KeyboardWalk::focused();
            value = box->text();
            QTest::keyClicks(box, QStringLiteral("week2"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        const QString entry =
            Messages::inputBox(nullptr, QStringLiteral("\n\n\n\nFILE NAME (8 characters max.)"),
                               QStringLiteral("Clear"), QStringLiteral("week1"));
        QCOMPARE(name, QStringLiteral("FILE NAME (8 characters max.)"));
        QCOMPARE(focus, QStringLiteral("box"));
        QCOMPARE(value, QStringLiteral("week1"));
        QCOMPARE(entry, QStringLiteral("week2")); // typing replaced the selected entry
    }

    // A message box opens on its default button; Esc answers Cancel where there is one, and the only button
    // where there is one.
    void aMessageBoxOpensOnItsDefaultAndEscCancels_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escAnswer");
        QTest::newRow("OK and Cancel, Cancel first") << int(QMessageBox::Ok | QMessageBox::Cancel)
                                                     << int(QMessageBox::Cancel) << int(QMessageBox::Cancel);
        QTest::newRow("OK and Cancel, OK first")
            << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok) << int(QMessageBox::Cancel);
        QTest::newRow("OK alone") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    }
    void aMessageBoxOpensOnItsDefaultAndEscCancels() {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, escAnswer);
        QString focused;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            if (!KeyboardWalk::showActive(box))
                qWarning("the message box did not become active");
            focused = AccessibilityAudit::spokenName(QApplication::focusWidget());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        const auto answer = Messages::ask(nullptr, QStringLiteral("WARNING: a.grd\nWILL BE DELETED!"),
                                          QStringLiteral("Delete?"), QMessageBox::StandardButtons(buttons),
                                          QMessageBox::Critical, QMessageBox::StandardButton(defaultButton));
        QCOMPARE(focused, defaultButton == QMessageBox::Ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
        QCOMPARE(int(answer), escAnswer);
    }

    // The file chooser opens on its name box; its folder and file type boxes are named by their labels, not
    // by the folder or type they show.
    void theFileChoosersBoxesAreNamedByTheirLabels_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "lookInCombo"
                                << "Look in:";
        QTest::newRow("file type") << "fileTypeCombo"
                                   << "Files of type:";
        QTest::newRow("file name") << "fileNameEdit"
                                   << "File name:";
    }
    void theFileChoosersBoxesAreNamedByTheirLabels() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ChooserDialog dialog(nullptr, QStringLiteral("Open"));
        dialog.setNameFilter(QStringLiteral("Class files (*.grd)"));
        dialog.setDirectory(dir_.path());
        QVERIFY(KeyboardWalk::showActive(&dialog));
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("fileNameEdit"));
        QCOMPARE(spoken(&dialog, control), name);
    }

    // The windows of this layer pass the whole audit on every palette: names and roles, Tab order, focus
    // on opening and contrast.
    void theDialogsPassTheAudit_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("palette");
        for (const char* window : {"message box", "input box", "file chooser"})
            for (const QString& palette : Palettes::names())
                QTest::addRow("%s / %s", window, qPrintable(palette))
                    << QString::fromLatin1(window) << palette;
    }
    void theDialogsPassTheAudit() {
        QFETCH(QString, window);
        QFETCH(QString, palette);
        QApplication::setPalette(Palettes::byName(palette));
        QStringList problems;
        bool audited = false;
        if (window == u"message box") {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                problems = AccessibilityAudit::audit(box);
                audited = true;
                box->button(QMessageBox::Cancel)->click();
            });
            Messages::printerOn(nullptr);
        } else if (window == u"file chooser") {
            ChooserDialog dialog(nullptr, QStringLiteral("Open"));
            dialog.setNameFilter(QStringLiteral("Class files (*.grd)"));
            dialog.setDirectory(dir_.path());
            QVERIFY(KeyboardWalk::showActive(&dialog));
            problems = AccessibilityAudit::audit(
                &dialog, {nullptr, dialog.findChild<QWidget*>(QStringLiteral("fileNameEdit")), {}});
            audited = true;
        } else {
            whenModal<QInputDialog>([&](QInputDialog* dialog) {
                problems = AccessibilityAudit::audit(dialog);
                audited = true;
                dialog->reject();
            });
            Messages::inputBox(nullptr, QStringLiteral("\n\nFILE NAME"), QStringLiteral("Name"),
                               QStringLiteral("week1"));
        }
        QVERIFY(audited);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestPlatformDialogs)
#include "tst_platformdialogs.moc"
