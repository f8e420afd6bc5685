// A teacher's whole round by the keyboard alone: every step is a key pressed on the control that has the
// focus (or the window in front), message boxes are answered by keys too. A new class is made (Go, Grades;
// File, New; the New dialog; names typed in Name Entry; End of File), grades are entered on the Grade Entry
// screen, a grade is changed in the Edit Grid, the Grade Report is opened, printed and closed, and the class
// is saved and closed. Where a step cannot be done by keys, the test stops there and says which.
#include "core/printing/printer.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/grades/classfiles.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/newclassdialog.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace TestUtil;

namespace {

// The control that has the focus, else the window in front: where a key goes.
QWidget* keyTarget() {
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyTarget();
    if (!target)
        return false;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    return true;
}

// Types text a character at a time, each on the control that has the focus then (a keystroke may move it).
bool type(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = keyTarget();
        if (!target)
            return false;
        QTest::keyClicks(target, QString(c));
    }
    return true;
}

// The access key of a button on the screen, pressed as Alt+letter: the test follows the caption the
// screen shows rather than a letter of its own.
bool pressAccessKey(QWidget* screen, const QString& buttonName) {
    auto* button = screen ? screen->findChild<QAbstractButton*>(buttonName) : nullptr;
    if (!button)
        return false;
    const QKeySequence key = QKeySequence::mnemonic(button->text());
    if (key.isEmpty())
        return false;
    return press(key[0].key(), key[0].keyboardModifiers());
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    return focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                         : focus->objectName();
}

// Answers the next message box with Enter on its focused button (its default), and says what it asked.
std::shared_ptr<QString> answerByEnter() {
    auto asked = std::make_shared<QString>();
    whenModal<QMessageBox>([asked](QMessageBox* box) {
        *asked = box->windowTitle();
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key_Return);
    });
    return asked;
}

// What the desktop's window manager does for a window just shown, or left in front when another goes:
// makes it the active window, the one that gets the keys. (The offscreen platform leaves that undone.)
bool desktopActivates(QWidget* window) {
    if (QApplication::activeWindow() != window)
        window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

NewClassDialog* shownNewDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<NewClassDialog*>(top); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class TestKeyboardOnly : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir.isValid());
        QDir::setCurrent(dir.path());
    }

    void wholeRoundByKeys() {
        MainWindow w;
        w.printer().setPdfPath(dir.filePath(QStringLiteral("printout.pdf")));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // Go, Grades.
        QVERIFY(press(Qt::Key_G, Qt::ControlModifier));
        QCOMPARE(w.session().activeMode, Session::Grades);

        // File, New: the New dialog, the name typed, Enter for Ok.
        QVERIFY(press(Qt::Key_N, Qt::ControlModifier));
        NewClassDialog* dialog = shownNewDialog();
        QVERIFY2(dialog, "Ctrl+N showed no New dialog");
        QVERIFY(desktopActivates(dialog));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->nameBox()));
        QVERIFY(type(QStringLiteral("period1")));
        QVERIFY(press(Qt::Key_Return));
        QVERIFY2(!dialog->isVisible(), "Enter did not press Ok");
        // The desktop gives the main window the keys back when the dialog goes.
        QVERIFY(desktopActivates(&w));

        // Name Entry: each name typed and entered, then End of File.
        ChildScreen* names = w.screens().active();
        QVERIFY(names);
        QCOMPARE(names->objectName(), QStringLiteral("listform"));
        QVERIFY2(names->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        for (const QString& name :
             {QStringLiteral("Adams, Ann"), QStringLiteral("Baker, Bob"), QStringLiteral("Cruz, Cal")}) {
            QVERIFY(type(name));
            QVERIFY(press(Qt::Key_Return));
        }
        QVERIFY2(pressAccessKey(names, QStringLiteral("cmdendenter")), "End of File has no access key");
        QTRY_VERIFY(qobject_cast<EditGridScreen*>(w.screens().active()));
        QCOMPARE(w.session().book().studentCount, 3);
        auto* grid = qobject_cast<EditGridScreen*>(w.screens().active());
        QVERIFY2(grid->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));

        // Grade Entry by its tab's access key: one grade of the first category for each student.
        QVERIFY(press(Qt::Key_T, Qt::AltModifier));
        ChildScreen* entry = w.screens().active();
        QCOMPARE(entry->objectName(), QStringLiteral("frmgradentry"));
        QCOMPARE(focusName(), QStringLiteral("Text_1"));
        QVERIFY(type(QStringLiteral("1")));
        QVERIFY2(pressAccessKey(entry, QStringLiteral("cmdselectready")), "Continue has no access key");
        QCOMPARE(focusName(), QStringLiteral("txtgrade"));
        for (const QString& grade : {QStringLiteral("90"), QStringLiteral("80"), QStringLiteral("70")}) {
            QVERIFY(type(grade));
            QVERIFY(press(Qt::Key_Return));
        }
        QCOMPARE(w.session().book().grades(1, 1, 2).display(), QStringLiteral("70"));
        QVERIFY2(pressAccessKey(entry, QStringLiteral("cmdexitgradentry")), "Close has no access key");
        QTRY_COMPARE(w.screens().active(), static_cast<ChildScreen*>(grid));
        QVERIFY2(grid->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));

        // Edit Grid: Tab to the grades, the arrows to the first grade of the first category, typing
        // starts the edit, Enter stores it.
        for (int i = 0; i < 20 && focusName() != u"grdscores"; ++i)
            QVERIFY(press(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("grdscores"));
        QVERIFY(press(Qt::Key_Home, Qt::ControlModifier));
        QVERIFY(press(Qt::Key_Down));
        QVERIFY(type(QStringLiteral("95")));
        QCOMPARE(focusName(), QStringLiteral("txtweight")); // the edit box
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(w.session().book().grades(1, 1, 0).display(), QStringLiteral("95"));

        // Grade Report by its tab's access key, printed with Ctrl+P, "Printer On?" answered by Enter.
        QVERIFY(press(Qt::Key_P, Qt::AltModifier));
        ChildScreen* report = w.screens().active();
        QCOMPARE(report->objectName(), QStringLiteral("Reportfrm"));
        QVERIFY2(report->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        auto asked = answerByEnter();
        QVERIFY(press(Qt::Key_P, Qt::ControlModifier));
        QCOMPARE(*asked, QStringLiteral("Printer On?"));
        QVERIFY(w.printer().pageCount() > 0);
        QVERIFY(desktopActivates(&w));

        // Ctrl+W closes the report alone; Ctrl+S saves; Ctrl+W closes the class.
        QVERIFY(press(Qt::Key_W, Qt::ControlModifier));
        QTRY_COMPARE(w.screens().active(), static_cast<ChildScreen*>(grid));
        QVERIFY(press(Qt::Key_S, Qt::ControlModifier));
        QVERIFY(!w.session().hasUnsavedChanges());
        QVERIFY(press(Qt::Key_W, Qt::ControlModifier));
        QTRY_VERIFY(!w.screens().active());
        Gradebook saved;
        QVERIFY(ClassFiles::readClass(dir.filePath(QStringLiteral("period1.grd")), saved));
        QCOMPARE(saved.studentCount, 3);
        QCOMPARE(saved.grades(1, 1, 0).display(), QStringLiteral("95"));
        QCOMPARE(saved.grades(1, 1, 1).display(), QStringLiteral("80"));

        // Ctrl+Q leaves.
        QVERIFY(press(Qt::Key_Q, Qt::ControlModifier));
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestKeyboardOnly)
#include "tst_keyboardonly.moc"
