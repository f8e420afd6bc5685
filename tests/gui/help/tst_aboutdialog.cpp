// The About box and the disclaimer, shown as the Help menu shows them.

#include "gui/help/aboutdialog.h"
#include "gui/help/disclaimer.h"
#include "testutil.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

using namespace TestUtil;

// Opens the About box in several ways and the disclaimer once, and compares positions, texts and
// keys with exact expected values. Each test builds its own dialog, so nothing passes from one
// test to the next. Where closing must also destroy the box, a QPointer watches it and the test
// waits for the pointer to turn null. The disclaimer runs the other way round: its answer is
// arranged first, then it is shown, and what was seen is checked afterwards.
class TestAboutDialog : public QObject {
    Q_OBJECT

private slots:
    void opensCentredOnTheScreen_data() {
        QTest::addColumn<QPoint>("ownerPosition");
        QTest::newRow("owner at the top left") << QPoint(0, 0);
        QTest::newRow("owner far to the right and down") << QPoint(420, 310);
    }

    void opensCentredOnTheScreen() {
        QFETCH(QPoint, ownerPosition);
        QWidget owner;
        owner.setGeometry(QRect(ownerPosition, QSize(300, 200)));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        QPointer<AboutDialog> about = new AboutDialog(&owner);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QRect screen = about->screen()->geometry();
        const QRect frame = about->frameGeometry();
        // On a 1920 by 1080 screen a frame of 400 by 300 must start at (760, 390), wherever the
        // owner stands. The frame includes the title bar, and the integer divisions drop the half
        // pixel of an odd difference.
        QCOMPARE(frame.topLeft(), screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                                            (screen.height() - frame.height()) / 2));
        QCOMPARE(about->objectName(), QStringLiteral("Form8"));
        QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
        delete about;
    }

    void showsTheVersionOfThisBuild() {
        AboutDialog about;
        about.show();
        // The version needs at least three parts, as all three are indexed below. Only the first
        // dot survives in the text: 1.2.3 is shown as 1.23.
        const QStringList version = QStringLiteral(QUILLORY_VERSION).split(QLatin1Char('.'));
        const QString expected =
            QStringLiteral("Quillory\n Version %1.%2%3 for ").arg(version[0], version[1], version[2]) +
            QSysInfo::prettyProductName() + QStringLiteral("\nFileName: tst_aboutdialog");
        QCOMPARE(child<QLabel>(&about, QStringLiteral("Label3"))->text(), expected);
        QCOMPARE(child<QLabel>(&about, QStringLiteral("Label2"))->text(), QStringLiteral("Quillory"));
        QVERIFY(!child<QLabel>(&about, QStringLiteral("Label1"))->text().isEmpty());
    }

    void okClosesIt() {
        QPointer<AboutDialog> about = new AboutDialog;
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        auto* ok = child<QPushButton>(about, QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("&Ok"));
        QVERIFY(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
        // The deletion may come only once events are handled, so this keeps the event loop turning
        // until the pointer is null or the time runs out.
        QTRY_VERIFY(about.isNull());
    }

    // From the keyboard: the box opens on Ok, whose name is its caption; Enter or Esc closes it.
    void theKeyboardClosesIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void theKeyboardClosesIt() {
        QFETCH(int, key);
        QPointer<AboutDialog> about = new AboutDialog;
        about->show();
        about->activateWindow();
        // A focus widget exists only while one of the program's windows is active, so the focus
        // check below has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* ok = child<QPushButton>(about, QStringLiteral("Command1"));
        QCOMPARE(QApplication::focusWidget(), ok);
        // The ampersand of the caption marks the shortcut letter and must not be part of the
        // spoken name.
        QCOMPARE(QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Name), QStringLiteral("Ok"));
        QTest::keyClick(ok, Qt::Key(key));
        QTRY_VERIFY(about.isNull());
    }

    void theDisclaimerIsOneParagraphInAPlainBox() {
        auto seen = answerMessageBox(QMessageBox::Ok);
        Disclaimer::show(nullptr);
        QVERIFY(seen->seen);
        QCOMPARE(seen->title, QStringLiteral("Disclaimer"));
        QCOMPARE(seen->icon, QMessageBox::NoIcon);
        QCOMPARE(seen->buttons, QMessageBox::Ok);
        QVERIFY(!seen->text.contains(QLatin1Char('\n')));
        // The phrase is also the failure message, so a failing run names the one that is absent.
        for (const char* point : {"Quillory", "merchantability", "fitness for a particular purpose",
                                  "incidental", "consequential", "price paid", "quality and performance"})
            QVERIFY2(seen->text.contains(QLatin1String(point)), point);
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
