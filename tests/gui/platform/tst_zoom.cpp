// The zoom: the steps and the first-start choice, the menu items and their keys, and what a zoomed window
// shows — twice the pixels at 200 %, the same line breaks, nothing of the open document lost; a zoom never
// takes a window past the screen, and a window sized by hand keeps its size on the screen.
#include "core/printing/lessonprintout.h"
#include "core/printing/printer.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/childscreen.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/lessons/plantextbox.h"
#include "gui/platform/textboxlines.h"
#include "gui/platform/windowplacement.h"
#include "gui/platform/zoom.h"
#include "gui/screensize.h"
#include "testutil.h"

#include <QAction>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

using namespace Fixtures;
using namespace TestUtil;

class TestZoom : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QSize firstScreen;

    // The window's size on the screen, in screen pixels.
    static QSize onScreen(const QWidget* w) { return w->windowHandle()->handle()->geometry().size(); }

    // The teacher drags the window's edge until it is size screen pixels large.
    static void resizeByHand(QWidget* w, QSize size) {
        QPlatformWindow* native = w->windowHandle()->handle();
        native->setGeometry(QRect(native->geometry().topLeft(), size));
        QCoreApplication::processEvents();
    }

    static QStringList linesOf(QPlainTextEdit* box) {
        QStringList lines;
        for (int i = 0; i < textBoxLineCount(box); ++i)
            lines << textBoxLine(box, i);
        return lines;
    }

    // Ctrl+key on the window, once it is active again (a zoom makes the window anew).
    static void press(QWidget* w, Qt::Key key) {
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(w, key, Qt::ControlModifier);
    }

    // What a week's printout draws, as text: every item with its page, line and position.
    QStringList printedWeek(const QString& pdfName) {
        LessonPrintout week;
        week.date = QDate(2026, 12, 14);
        for (int p = 0; p < 7; ++p)
            week.periodNames << QStringLiteral("WWWWWWWWW%1").arg(p);
        for (int i = 0; i < 35; ++i)
            week.boxLines << QStringList{QStringLiteral("Read pages %1 to %2 aloud,").arg(i).arg(i + 9),
                                         QStringLiteral("then the quiz")};
        Printer printer;
        printer.setPdfPath(dir.filePath(pdfName));
        QDate last;
        if (!week.print(printer, last))
            return {printer.error()};
        QStringList drawn;
        for (const PrintRecord& r : printer.records())
            drawn << QStringLiteral("%1/%2 %3,%4 %5").arg(r.page).arg(r.line).arg(r.x).arg(r.y).arg(r.text);
        return drawn;
    }

    static QString storedZoom() {
        return QSettings(QStringLiteral("Quilly"), QStringLiteral("Quilly")).value("Display/zoom").toString();
    }

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir.isValid());
        firstScreen = ScreenSize::current();
    }

    void cleanup() {
        Zoom::change(Zoom::Minimum);
        QSettings(QStringLiteral("Quilly"), QStringLiteral("Quilly")).remove("Display");
        ScreenSize::set(firstScreen);
    }

    void largestFittingZoom_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("percent");
        // The main window is 645 x 487 at 100 %; the desktop's frame adds 8 x 40 pixels.
        QTest::newRow("too small for any zoom") << QSize(640, 480) << 100;
        QTest::newRow("exactly 100 %") << QSize(653, 527) << 100;
        QTest::newRow("offscreen-sized screen") << QSize(800, 600) << 110;
        QTest::newRow("1280 x 900 laptop") << QSize(1280, 900) << 175;
        QTest::newRow("width decides") << QSize(1300, 4000) << 200;
        QTest::newRow("4K screen stops at 300 %") << QSize(3840, 2160) << 300;
    }
    void largestFittingZoom() {
        QFETCH(QSize, available);
        QFETCH(int, percent);
        QCOMPARE(MainWindow::startSize(), QSize(645, 487));
        QCOMPARE(Zoom::largestFitting(MainWindow::startSize(), available), percent);
    }

    void steps_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("lowest") << 100 << 110 << 100;
        QTest::newRow("between steps") << 112 << 125 << 110;
        QTest::newRow("on a step") << 200 << 250 << 175;
        QTest::newRow("highest") << 300 << 300 << 250;
    }
    void steps() {
        QFETCH(int, from);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(Zoom::stepUp(from), up);
        QCOMPARE(Zoom::stepDown(from), down);
    }

    // At start-up the remembered zoom wins; without one the largest that fits the screen is taken.
    void startUpTakesRememberedOrFittingZoom() {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        Zoom::startUp(MainWindow::startSize());
        QCOMPARE(Zoom::current(), Zoom::largestFitting(MainWindow::startSize(), screen));
        QVERIFY(storedZoom().isEmpty()); // a choice made for this screen is not remembered as the teacher's

        Zoom::remember(250);
        Zoom::startUp(MainWindow::startSize());
        QCOMPARE(Zoom::current(), 250);
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->devicePixelRatio() * 100), 250);

        Zoom::remember(5000); // not a zoom: ignored
        Zoom::startUp(MainWindow::startSize());
        QCOMPARE(Zoom::current(), Zoom::largestFitting(MainWindow::startSize(), screen));
    }

    // The zoom chosen at first start leaves the whole window, frame included, on the screen.
    void firstStartZoomLeavesTheWindowOnScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("percent");
        QTest::newRow("1366 x 900 laptop") << QSize(1366, 900) << 175;
        QTest::newRow("1920 x 1200 monitor") << QSize(1920, 1200) << 200;
        QTest::newRow("1024 x 600 netbook") << QSize(1024, 600) << 110;
    }
    void firstStartZoomLeavesTheWindowOnScreen() {
        QFETCH(QSize, screen);
        QFETCH(int, percent);
        QVERIFY(ScreenSize::set(screen));
        Zoom::startUp(MainWindow::startSize());
        QCOMPARE(Zoom::current(), percent);
        MainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), MainWindow::startSize());
        QVERIFY(WindowPlacement::availableArea(&w).contains(w.windowHandle()->frameGeometry()));
        QCOMPARE(w.windowHandle()->frameGeometry().topLeft(), WindowPlacement::availableArea(&w).topLeft());
    }

    // However far the teacher zooms, the window stays within the screen, frame and status bar included.
    void zoomNeverTakesTheWindowPastTheScreen() {
        QVERIFY(ScreenSize::set(QSize(1366, 900)));
        Zoom::change(100);
        MainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int step = 0; step < 8; ++step) {
            child<QAction>(&w, "mnuzoomin")->trigger();
            QVERIFY2(WindowPlacement::availableArea(&w).contains(w.windowHandle()->frameGeometry()),
                     qPrintable(QStringLiteral("at %1 %: %2,%3 %4 x %5, minimum %6 x %7")
                                    .arg(Zoom::current())
                                    .arg(w.windowHandle()->frameGeometry().x())
                                    .arg(w.windowHandle()->frameGeometry().y())
                                    .arg(w.windowHandle()->frameGeometry().width())
                                    .arg(w.windowHandle()->frameGeometry().height())
                                    .arg(w.minimumSizeHint().width())
                                    .arg(w.minimumSizeHint().height())));
            const QRect bar(w.statusBar()->mapTo(&w, QPoint(0, 0)), w.statusBar()->size());
            QVERIFY(w.rect().contains(bar));
        }
        QCOMPARE(Zoom::current(), 300);
    }

    // A window the teacher sized by hand keeps that size on the screen at every zoom step; one left at the
    // program's size grows and shrinks with the zoom.
    void handSizedWindowKeepsItsSizeOnScreen() {
        QVERIFY(ScreenSize::set(QSize(1920, 1200)));
        Zoom::change(100);
        MainWindow sized;
        MainWindow left;
        QVERIFY(QTest::qWaitForWindowExposed(&sized));
        QVERIFY(QTest::qWaitForWindowExposed(&left));
        resizeByHand(&sized, QSize(900, 700));
        QCOMPARE(sized.size(), QSize(900, 700));
        QCOMPARE(WindowPlacement::handSize(&sized), QSize(900, 700));
        QVERIFY(!WindowPlacement::handSize(&left).isValid());
        for (int percent : {110, 125, 150, 200, 100}) {
            Zoom::change(percent);
            QVERIFY2(qAbs(onScreen(&sized).width() - 900) <= 2 && qAbs(onScreen(&sized).height() - 700) <= 2,
                     qPrintable(QStringLiteral("%1 x %2 at %3 %")
                                    .arg(onScreen(&sized).width())
                                    .arg(onScreen(&sized).height())
                                    .arg(percent)));
            QCOMPARE(left.size(), MainWindow::startSize());
        }
        Zoom::change(200);
        QCOMPARE(onScreen(&left), MainWindow::startSize() * 2);
    }

    // After a zoom step the main window fits the working screen again: zoomed back out, the Grade Report
    // that had to scroll at 200 % is seen whole.
    void zoomStepFitsTheWindowToTheScreenShown() {
        QVERIFY(ScreenSize::set(QSize(1366, 900)));
        Zoom::change(200);
        MainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.openFromCommandLine(Fixtures::ownCopy(fixture("report-class.grd")));
        QTest::mouseClick(w.gradeTabs().caption(GradeTabStrip::GradeReport), Qt::LeftButton);
        QWidget* report = w.screens().active();
        QVERIFY(report && report->objectName() == QStringLiteral("Reportfrm"));
        QVERIFY(w.screens().verticalScrollBar()->maximum() > 0);
        for (int step = 0; step < 5; ++step)
            child<QAction>(&w, "mnuzoomout")->trigger();
        QCOMPARE(Zoom::current(), 100);
        QCOMPARE(w.screens().verticalScrollBar()->maximum(), 0);
        QCOMPARE(w.screens().horizontalScrollBar()->maximum(), 0);
        QVERIFY(w.screens().viewport()->width() >= report->width());
        QVERIFY(w.screens().viewport()->height() >= report->height());
        QVERIFY(WindowPlacement::availableArea(&w).contains(w.windowHandle()->frameGeometry()));
    }

    // The keys act as the menu items do, clamp at both ends, are remembered and are told in the status bar.
    void keysChangeZoom() {
        Zoom::change(100);
        MainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        const QStringList shortcuts = {child<QAction>(&w, "mnuzoomin")->shortcut().toString(),
                                       child<QAction>(&w, "mnuzoomout")->shortcut().toString(),
                                       child<QAction>(&w, "mnuzoomreset")->shortcut().toString()};
        QCOMPARE(shortcuts, QStringList({"Ctrl++", "Ctrl+-", "Ctrl+0"}));

        press(&w, Qt::Key_Plus);
        QCOMPARE(Zoom::current(), 110);
        press(&w, Qt::Key_Equal);
        QCOMPARE(Zoom::current(), 125);
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Zoom 125 %"));
        QCOMPARE(storedZoom(), QStringLiteral("125"));
        for (int i = 0; i < 8; ++i)
            child<QAction>(&w, "mnuzoomin")->trigger();
        QCOMPARE(Zoom::current(), 300);
        press(&w, Qt::Key_Minus);
        QCOMPARE(Zoom::current(), 250);
        press(&w, Qt::Key_0);
        QCOMPARE(Zoom::current(), 100);
        press(&w, Qt::Key_Minus);
        QCOMPARE(Zoom::current(), 100);
        QCOMPARE(storedZoom(), QStringLiteral("100"));
    }

    // At 200 % the window takes twice the screen pixels, is laid out exactly as at 100 %, and a plan box
    // breaks its lines where it did; the open plan, its caption and its unsaved edit are all still there.
    void doubleZoomDoublesTheWindowAndKeepsLineBreaks() {
        QVERIFY(ScreenSize::set(QSize(1920, 1200))); // room for the window at twice its size
        Zoom::change(100);
        MainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.openFromCommandLine(Fixtures::ownCopy(fixture("week-multiline.pln")));
        auto* box = child<PlanTextBox>(&w, "Text_3");
        box->setFocus();
        QTest::keyClicks(
            box,
            QStringLiteral(" and then the class reads the chapter about the water cycle aloud, "
                           "taking turns, before the quiz; whoever finishes early draws the cycle and labels "
                           "evaporation, condensation and precipitation"));
        QCOMPARE(textBoxLineCount(box), 2); // the box holds 180 characters: two lines
        const QStringList lines = linesOf(box);
        const QString caption = w.windowTitle();
        const QString text = box->toPlainText();
        const QSize logical = w.size();
        const QSize boxSize = box->size();
        const QSize picture = w.grab().size();

        child<QAction>(&w, "mnuzoomin")->trigger();
        Zoom::change(200);
        QCoreApplication::processEvents();
        QVERIFY(w.isVisible());
        QCOMPARE(w.size(), logical);
        QCOMPARE(box->size(), boxSize);
        QCOMPARE(w.windowHandle()->devicePixelRatio(), 2.0);
        QCOMPARE(w.windowHandle()->handle()->geometry().size(), logical * 2);
        QCOMPARE(w.grab().size(), picture * 2);
        QCOMPARE(linesOf(box), lines);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(box->toPlainText(), text);
        QVERIFY(w.session().hasUnsavedChanges());

        // And back: the pixels halve again, the lines stay.
        Zoom::change(100);
        QCOMPARE(w.windowHandle()->handle()->geometry().size(), logical);
        QCOMPARE(linesOf(box), lines);
        w.session().markSaved();
    }

    // Printouts are laid out for the page, not the screen: the zoom changes nothing in them.
    void printoutsDoNotChange() {
        Zoom::change(100);
        const QStringList atNormalSize = printedWeek("100.pdf");
        QVERIFY(atNormalSize.size() > 100);
        Zoom::change(300);
        QCOMPARE(printedWeek("300.pdf"), atNormalSize);
        QCOMPARE(fileBytes(dir.filePath("300.pdf")).size(), fileBytes(dir.filePath("100.pdf")).size());
    }

    // A dialog shown after a zoom is drawn at that zoom too.
    void windowsShownLaterTakeTheZoom() {
        Zoom::change(150);
        MainWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowHandle()->devicePixelRatio(), 1.5);
        child<QAction>(&w, "about")->trigger();
        QWidget* about = child<QWidget>(&w, "Form8");
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->windowHandle()->devicePixelRatio(), 1.5);
        QCOMPARE(about->windowHandle()->handle()->geometry().size(), about->size() * 1.5);
        about->close();
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
