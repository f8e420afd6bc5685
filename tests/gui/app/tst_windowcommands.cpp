// The main window's Help menu and Delete command, driven as a user drives them: each menu item and toolbar
// button opens its window, contents and search share one help viewer, the About box opens centred on the
// screen, and every window they open closes with the main window.

#include "gui/app/mainwindow.h"
#include "gui/files/filedeletiondialog.h"
#include "gui/help/aboutdialog.h"
#include "gui/help/helpviewer.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <memory>

using namespace TestUtil;

namespace {

// The shown top-level windows with that object name.
QList<QWidget*> shownWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << w;
    return found;
}

// The menu item or toolbar button: a toolbar position ("Toolbar1_9") or a menu item's object name.
QAction* control(MainWindow& w, const QString& name) {
    return w.findChild<QAction*>(name);
}

} // namespace

class TestWindowCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { storeCompleteProfile(); }

    void eachCommandOpensItsWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::newRow("Help Contents") << "contents"
                                       << "HelpViewer";
        QTest::newRow("Help Search for") << "Search"
                                         << "HelpViewer";
        QTest::newRow("Help About") << "about"
                                    << "Form8";
        QTest::newRow("Options Delete") << "odelete"
                                        << "frmdelete";
        QTest::newRow("Delete button") << "Toolbar1_9"
                                       << "frmdelete";
    }
    void eachCommandOpensItsWindow() {
        QFETCH(QString, control);
        QFETCH(QString, window);
        auto w = std::make_unique<MainWindow>();
        QAction* action = ::control(*w, control);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(shownWindows(window).size(), 1);
        // Asked for again, the open window comes forward rather than a second one.
        action->trigger();
        QCOMPARE(shownWindows(window).size(), 1);
        QWidget* opened = shownWindows(window).constFirst();
        QVERIFY(opened->isWindow());
        QVERIFY(!opened->isModal());
    }

    void contentsAndSearchShareOneViewer() {
        MainWindow w;
        control(w, QStringLiteral("contents"))->trigger();
        HelpViewer* viewer = w.helpViewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->currentPage(), QStringLiteral("index.html"));
        auto* keyword = viewer->findChild<QLineEdit*>(QStringLiteral("keywordEdit"));
        keyword->setText(QStringLiteral("grade"));

        control(w, QStringLiteral("Search"))->trigger();
        QCOMPARE(w.helpViewer(), viewer);
        QCOMPARE(shownWindows(QStringLiteral("HelpViewer")).size(), 1);
        // The search opens with nothing typed.
        QVERIFY(keyword->text().isEmpty());
    }

    void aboutOpensCentredOnTheScreen_data() {
        QTest::addColumn<QPoint>("mainPosition");
        QTest::newRow("main window at the top left") << QPoint(0, 0);
        QTest::newRow("main window moved") << QPoint(300, 200);
    }
    void aboutOpensCentredOnTheScreen() {
        QFETCH(QPoint, mainPosition);
        MainWindow w;
        w.move(mainPosition);
        w.commandAbout();
        AboutDialog* about = w.aboutBox();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QRect screen = about->screen()->geometry();
        const QRect frame = about->frameGeometry();
        QCOMPARE(frame.topLeft(), screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                                            (screen.height() - frame.height()) / 2));
    }

    void disclaimerIsOneParagraph() {
        MainWindow w;
        auto box = answerMessageBox(QMessageBox::Ok);
        control(w, QStringLiteral("disclaimer"))->trigger();
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Disclaimer"));
        QVERIFY(!box->text.contains(u'\n'));
        QVERIFY(box->text.contains(QStringLiteral("Quillory")));
    }

    void openWindowsCloseWithTheMainWindow() {
        auto w = std::make_unique<MainWindow>();
        w->commandHelpSearch();
        w->commandDelete();
        w->commandAbout();
        QPointer<HelpViewer> viewer = w->helpViewer();
        QPointer<FileDeletionDialog> deletion = w->deletionDialog();
        QPointer<AboutDialog> about = w->aboutBox();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(deletion && deletion->isVisible());
        QVERIFY(about && about->isVisible());

        w->commandExit(); // nothing unsaved: no prompt
        QVERIFY(!w->isVisible());
        QVERIFY(!viewer || !viewer->isVisible());
        QVERIFY(!deletion || !deletion->isVisible());
        QVERIFY(!about || !about->isVisible());
        w.reset();
        QVERIFY(!viewer);
        QTRY_VERIFY(!deletion);
        QTRY_VERIFY(!about);
    }

    void closingWithNoHelpOpenShowsNothing() {
        MainWindow w;
        QVERIFY(!w.helpViewer());
        QVERIFY(w.close());
        QVERIFY(!w.helpViewer());
        QVERIFY(shownWindows(QStringLiteral("HelpViewer")).isEmpty());
    }
};

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
