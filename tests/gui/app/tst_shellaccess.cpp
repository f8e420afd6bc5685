// The main window by keys and for screen readers: the grade tabs' access keys, Ctrl+Tab and the Go menu,
// the mode keys, buttons that act at once on their access keys, the focus of a screen that comes to the
// front, the status bar's announcements, the toolbar's names and the hand-set colours on every palette.
#include "fixtures.h"
#include "gui/app/instantaccesskeys.h"
#include "gui/app/mainwindow.h"
#include "gui/common/childscreen.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/readablecolour.h"
#include "gui/common/screenhost.h"
#include "gui/common/statusnotes.h"
#include "gui/grades/editgridscreen.h"
#include "testutil.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

using namespace TestUtil;

namespace {

using Tab = GradeTabStrip::Tab;

// The main window, active, with a copy of a fixture class open in grades mode: the Edit Grid in front.
struct OpenClass {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w;

    bool open() {
        const QString path = dir.filePath(QStringLiteral("period3.grd"));
        if (!QFile::copy(Fixtures::fixture(QStringLiteral("report-class.grd")), path))
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        w = std::make_unique<MainWindow>();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return false;
        w->commandGradesMode();
        w->openFromCommandLine(path);
        return w->screens().find<EditGridScreen>() != nullptr;
    }

    QString front() const {
        ChildScreen* s = w->screens().active();
        return s ? QString::fromLatin1(s->metaObject()->className()) : QString();
    }
};

// A key pressed as the teacher presses it: on the focused control of the active window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The accessibility events sent while a test runs: the object and the kind.
QList<std::pair<QObject*, QAccessible::Event>> seenEvents;
void captureEvent(QAccessibleEvent* event) {
    seenEvents.append({event->object(), event->type()});
}
bool seen(QObject* object, QAccessible::Event type) {
    return seenEvents.contains(std::pair{object, type});
}

// A working screen of two boxes that gives itself the focus on its second box when asked to.
class TwoBoxScreen : public ChildScreen {
public:
    TwoBoxScreen(const ScreenContext& context, bool choosesSecond)
        : ChildScreen(context), choosesSecond_(choosesSecond) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Boxes"), this));
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        layout->addWidget(first);
        layout->addWidget(second);
        resize(200, 100);
    }
    QLineEdit* first;
    QLineEdit* second;

protected:
    void activate() override {
        if (choosesSecond_)
            second->setFocus();
    }

private:
    bool choosesSecond_;
};

QPalette lightPalette() {
    return QApplication::style()->standardPalette();
}

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QPalette highContrastPalette() {
    QPalette p;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// A desktop whose button text is hardly readable on its buttons.
QPalette poorButtonPalette() {
    QPalette p = lightPalette();
    p.setColor(QPalette::Button, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
    return p;
}

} // namespace

class TestShellAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        storeCompleteProfile();
        // A main window puts the instant access keys in place for the whole program.
        { MainWindow installs; }
        QAccessible::installUpdateHandler(captureEvent);
        QAccessible::setActive(true);
    }

    void init() { seenEvents.clear(); }

    // Each tab's access key acts as a click on the tab: from the Edit Grid, Grade Entry and Grade Report
    // open their screens, Edit Grid changes nothing and Name Entry is disabled. Ctrl+Tab and Ctrl+Shift+Tab
    // click the next and previous enabled tab; the Go menu's items click their tab.
    void tabsByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("item"); // a Go menu item to trigger instead of a key
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("current");
        const int alt = Qt::AltModifier;
        QTest::newRow("Alt+I Edit Grid")
            << int(Qt::Key_I) << alt << QString() << "EditGridScreen" << int(GradeTabStrip::EditGrid);
        QTest::newRow("Alt+T Grade Entry")
            << int(Qt::Key_T) << alt << QString() << "GradeEntryScreen" << int(GradeTabStrip::GradeEntry);
        QTest::newRow("Alt+M Name Entry, disabled")
            << int(Qt::Key_M) << alt << QString() << "EditGridScreen" << int(GradeTabStrip::EditGrid);
        QTest::newRow("Alt+P Grade Report")
            << int(Qt::Key_P) << alt << QString() << "GradeReportScreen" << int(GradeTabStrip::GradeReport);
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << QString()
                                  << "GradeEntryScreen" << int(GradeTabStrip::GradeEntry);
        QTest::newRow("Ctrl+Shift+Tab")
            << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << QString()
            << "GradeReportScreen" << int(GradeTabStrip::GradeReport);
        QTest::newRow("Go, Grade Entry") << 0 << 0 << "mnugradeentry"
                                         << "GradeEntryScreen" << int(GradeTabStrip::GradeEntry);
        QTest::newRow("Go, Grade Report") << 0 << 0 << "mnugradereport"
                                          << "GradeReportScreen" << int(GradeTabStrip::GradeReport);
        QTest::newRow("Go, Next Tab") << 0 << 0 << "mnunexttab"
                                      << "GradeEntryScreen" << int(GradeTabStrip::GradeEntry);
        QTest::newRow("Go, Previous Tab") << 0 << 0 << "mnuprevioustab"
                                          << "GradeReportScreen" << int(GradeTabStrip::GradeReport);
    }
    void tabsByKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, item);
        QFETCH(QString, screen);
        QFETCH(int, current);
        OpenClass c;
        QVERIFY(c.open());
        QCOMPARE(c.w->gradeTabs().current(), int(GradeTabStrip::EditGrid));
        if (item.isEmpty()) {
            press(key, Qt::KeyboardModifiers(modifiers));
        } else {
            auto* action = c.w->findChild<QAction*>(item);
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            action->trigger();
        }
        QCOMPARE(c.front(), screen);
        QCOMPARE(c.w->gradeTabs().current(), current);
        QVERIFY(c.w->gradeTabs().isPictureRaised(static_cast<Tab>(current)));
        // The Go menu shows the tab in front.
        const char* const items[] = {"mnueditgrid", "mnugradeentry", "mnunameentry", "mnugradereport"};
        for (int t = 0; t < 4; ++t)
            QCOMPARE(c.w->findChild<QAction*>(QString::fromLatin1(items[t]))->isChecked(), t == current);
        c.w->session().markSaved();
    }

    // With a screen that takes tabs away in front, Ctrl+Tab skips them as a click could not reach them:
    // from the Grade Report (Grade Entry and Name Entry taken away) it reaches Edit Grid, whose click keeps
    // the report.
    void ctrlTabSkipsDisabledTabs() {
        OpenClass c;
        QVERIFY(c.open());
        press(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(c.front(), QStringLiteral("GradeReportScreen"));
        QVERIFY(!c.w->gradeTabs().isTabUsable(GradeTabStrip::GradeEntry));
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(c.front(), QStringLiteral("GradeReportScreen"));
        QCOMPARE(c.w->gradeTabs().current(), int(GradeTabStrip::GradeReport));
        c.w->session().markSaved();
    }

    // Without the grade tabs (lessons mode), Ctrl+Tab and Ctrl+Shift+Tab are left to the control with the
    // focus, which may use them to leave a box where Tab types a tab.
    void ctrlTabIsLeftToTheControlsWithoutTabs() {
        MainWindow w;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* screen = new TwoBoxScreen(w.context(), false);
        w.screens().show(screen);
        QCOMPARE(QApplication::focusWidget(), screen->first);
        struct KeySeen : QObject {
            QList<int> keys;
            bool eventFilter(QObject*, QEvent* e) override {
                const int key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e)->key() : 0;
                if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                    keys << key;
                return false;
            }
        } seenKeys;
        screen->first->installEventFilter(&seenKeys);
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("mnunexttab"))->isEnabled());
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(seenKeys.keys, (QList<int>{Qt::Key_Tab, Qt::Key_Backtab}));
        w.screens().closeAll();
    }

    // The Go menu's tab items are enabled exactly while their tabs take a click.
    void goMenuFollowsTheTabs_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<bool>>("enabled"); // the four tab items, then Next and Previous
        QTest::newRow("no document") << "none" << QList<bool>{false, false, false, false, false, false};
        QTest::newRow("Edit Grid") << "grid" << QList<bool>{true, true, false, true, true, true};
        QTest::newRow("Grade Entry") << "entry" << QList<bool>{true, true, false, false, true, true};
        QTest::newRow("Grade Report") << "report" << QList<bool>{true, false, false, true, true, true};
        QTest::newRow("closed again") << "closed" << QList<bool>{false, false, false, false, false, false};
    }
    void goMenuFollowsTheTabs() {
        QFETCH(QString, state);
        QFETCH(QList<bool>, enabled);
        OpenClass c;
        if (state == u"none") {
            c.w = std::make_unique<MainWindow>();
        } else {
            QVERIFY(c.open());
            if (state == u"entry")
                press(Qt::Key_T, Qt::AltModifier);
            if (state == u"report")
                press(Qt::Key_P, Qt::AltModifier);
            if (state == u"closed")
                c.w->commandClose();
        }
        const char* const items[] = {"mnueditgrid",    "mnugradeentry", "mnunameentry",
                                     "mnugradereport", "mnunexttab",    "mnuprevioustab"};
        for (int i = 0; i < 6; ++i) {
            auto* item = c.w->findChild<QAction*>(QString::fromLatin1(items[i]));
            QVERIFY(item);
            QVERIFY2(item->isEnabled() == enabled[i], items[i]);
        }
        c.w->session().markSaved();
    }

    // Ctrl+L and Ctrl+G switch the mode as the toolbar's buttons do, while no document is open; the Go
    // menu's items show the mode.
    void modeKeys() {
        MainWindow w;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* lessons = w.findChild<QAction*>(QStringLiteral("mnulessons"));
        auto* grades = w.findChild<QAction*>(QStringLiteral("mnugrades"));
        QVERIFY(lessons && grades);
        QVERIFY(lessons->isChecked());
        press(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(w.session().activeMode, Session::Grades);
        QVERIFY(w.toolbarButton(13)->isChecked());
        QVERIFY(grades->isChecked() && !lessons->isChecked());
        QVERIFY(w.findChild<QAction*>(QStringLiteral("addstud"))->isEnabled());
        press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.session().activeMode, Session::Lessons);
        QVERIFY(w.toolbarButton(12)->isChecked());
        QVERIFY(lessons->isChecked() && !grades->isChecked());
        // The toolbar's buttons show in the menu too.
        w.toolbarButton(13)->trigger();
        QVERIFY(grades->isChecked());
        // With a document open the modes are taken away, keys and all.
        w.enterDocumentOpenState();
        QVERIFY(!lessons->isEnabled() && !grades->isEnabled());
        press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.session().activeMode, Session::Grades);
        w.enterNoDocumentState();
        QVERIFY(lessons->isEnabled() && grades->isEnabled());
    }

    // Screen readers see the strip as a page tab list of four page tabs named by their captions; the tab in
    // front is selected, and a change of the tab in front is told.
    void tabsForScreenReaders() {
        OpenClass c;
        QVERIFY(c.open());
        GradeTabStrip& strip = c.w->gradeTabs();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), 4);
        const QString names[] = {"Edit Grid", "Grade Entry", "Name Entry", "Grade Report"};
        for (int t = 0; t < 4; ++t) {
            QLabel* caption = strip.caption(static_cast<Tab>(t));
            QCOMPARE(caption->text(), names[t]); // the caption reads as before
            QAccessibleInterface* tab = list->child(t);
            QVERIFY(tab);
            QCOMPARE(tab->object(), caption);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), names[t]);
            QCOMPARE(list->indexOfChild(tab), t);
            QVERIFY(tab->state().selectable);
            QCOMPARE(bool(tab->state().selected), t == GradeTabStrip::EditGrid);
            QCOMPARE(bool(tab->state().disabled), t == GradeTabStrip::NameEntry);
        }
        seenEvents.clear();
        press(Qt::Key_P, Qt::AltModifier);
        QVERIFY(list->child(GradeTabStrip::GradeReport)->state().selected);
        QVERIFY(!list->child(GradeTabStrip::EditGrid)->state().selected);
        if (QAccessible::isActive()) { // a screen reader bridge (not offscreen) sees the change told
            QVERIFY(seen(strip.caption(GradeTabStrip::GradeReport), QAccessible::StateChanged));
            QVERIFY(seen(strip.caption(GradeTabStrip::EditGrid), QAccessible::StateChanged));
        }
        // A screen reader's press is a click.
        QAccessibleInterface* editGrid = list->child(GradeTabStrip::EditGrid);
        QVERIFY(editGrid->actionInterface());
        QCOMPARE(editGrid->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        c.w->session().markSaved();
    }

    // A button reached by its access key acts at once: its clicked has come before the key press returns.
    void accessKeysActAtOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("clicked"); // the button clicked at once, or none
        QTest::addColumn<bool>("checked");    // for check box and radio button: checked afterwards
        QTest::newRow("push button") << int(Qt::Key_G) << "go" << false;
        QTest::newRow("check box") << int(Qt::Key_K) << "check" << true;
        QTest::newRow("radio button") << int(Qt::Key_R) << "radio" << true;
        QTest::newRow("label naming a button") << int(Qt::Key_L) << "named" << false;
        QTest::newRow("disabled button") << int(Qt::Key_O) << QString() << false;
        QTest::newRow("key of two buttons") << int(Qt::Key_S) << QString() << false;
    }
    void accessKeysActAtOnce() {
        QFETCH(int, key);
        QFETCH(QString, clicked);
        QFETCH(bool, checked);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto add = [&](QAbstractButton* b, const char* name) {
            b->setObjectName(QString::fromLatin1(name));
            layout->addWidget(b);
            return b;
        };
        add(new QPushButton(QStringLiteral("&Go")), "go");
        add(new QCheckBox(QStringLiteral("Chec&k")), "check");
        add(new QRadioButton(QStringLiteral("Other")), "other")->setChecked(true);
        add(new QRadioButton(QStringLiteral("&Radio")), "radio");
        auto* label = new QLabel(QStringLiteral("&Label"));
        layout->addWidget(label);
        label->setBuddy(add(new QPushButton(QStringLiteral("Named")), "named"));
        add(new QPushButton(QStringLiteral("&Off")), "off")->setEnabled(false);
        add(new QPushButton(QStringLiteral("&Same")), "same1");
        add(new QPushButton(QStringLiteral("&Shared")), "same2");
        QStringList order;
        for (auto* b : window.findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, [&order, b] { order << b->objectName(); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        // No wait: the click has happened inside the key press.
        QCOMPARE(order, clicked.isEmpty() ? QStringList() : QStringList{clicked});
        if (!clicked.isEmpty()) {
            auto* button = window.findChild<QAbstractButton*>(clicked);
            QVERIFY(!button->isDown());
            if (button->isCheckable())
                QCOMPARE(button->isChecked(), checked);
            if (clicked == u"radio")
                QVERIFY(!window.findChild<QAbstractButton*>(QStringLiteral("other"))->isChecked());
            if (clicked == u"named")
                QVERIFY(button->hasFocus());
        }
        if (key == Qt::Key_S) // a shared key moves the focus among its buttons instead
            QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("same")));
    }

    // A screen coming to the front gets the focus on the control it chooses, else the one it had when it
    // was covered, else its first control; Tab never reaches a control of a hidden screen, and a hidden
    // screen's control does not keep the focus.
    void screenInFrontHasTheFocus() {
        MainWindow w;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* lower = new TwoBoxScreen(w.context(), false);
        w.screens().show(lower);
        QCOMPARE(QApplication::focusWidget(), lower->first);
        lower->second->setFocus();

        auto* upper = new TwoBoxScreen(w.context(), true);
        w.screens().show(upper);
        QVERIFY(!lower->isVisible());
        QCOMPARE(QApplication::focusWidget(), upper->second);
        for (int i = 0; i < 6; ++i) {
            press(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(!lower->isAncestorOf(focus), qPrintable(focus->objectName()));
            QVERIFY(focus->isVisible());
        }
        // A hidden screen's control that asks for the focus does not keep it.
        upper->first->setFocus();
        lower->first->setFocus();
        QVERIFY(!lower->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(upper->isAncestorOf(QApplication::focusWidget()));

        // Back in front, the lower screen has the box it had.
        w.screens().close(upper);
        QCOMPARE(QApplication::focusWidget(), lower->second);
        w.screens().closeAll();
    }

    // The class's own screens: the Grade Entry screen opened by its tab has the focus in it, and the Edit
    // Grid has it back when the Grade Entry closes.
    void gradeScreensTakeTheFocus() {
        OpenClass c;
        QVERIFY(c.open());
        auto* grid = c.w->screens().find<EditGridScreen>();
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_T, Qt::AltModifier);
        ChildScreen* entry = c.w->screens().active();
        QCOMPARE(c.front(), QStringLiteral("GradeEntryScreen"));
        QVERIFY(QApplication::focusWidget());
        QVERIFY(entry->isAncestorOf(QApplication::focusWidget()));
        c.w->screens().close(entry);
        QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
        c.w->session().markSaved();
    }

    // Every message of the status bar is told to screen readers: the bar is named by it, and it comes as an
    // alert.
    void statusMessagesAreAnnounced_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::newRow("status message") << "message"
                                        << "Zoom 100 %";
        QTest::newRow("saved note") << "saved"
                                    << QStringLiteral("Saved to %1")
                                           .arg(QDir::toNativeSeparators(
                                               QDir::current().absoluteFilePath(QStringLiteral("a.grd"))));
    }
    void statusMessagesAreAnnounced() {
        QFETCH(QString, how);
        QFETCH(QString, text);
        MainWindow w;
        QStatusBar* bar = w.statusBar();
        QCOMPARE(bar->accessibleName(), QStringLiteral("Status bar"));
        seenEvents.clear();
        auto* notes = w.findChild<StatusNotes*>();
        QVERIFY(notes);
        QStringList announced;
        connect(notes, &StatusNotes::announced, this, [&announced](const QString& t) { announced << t; });
        if (how == u"message")
            w.showStatusMessage(text);
        else
            w.announceSaved(QDir::current().absoluteFilePath(QStringLiteral("a.grd")));
        QCOMPARE(bar->currentMessage(), text);
        QCOMPARE(bar->accessibleName(), text);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(iface->text(QAccessible::Name), text);
        QCOMPARE(announced, QStringList{text});
        // Where the platform has a screen reader bridge (not offscreen), the events themselves are seen.
        if (QAccessible::isActive()) {
            QVERIFY(seen(bar, QAccessible::NameChanged));
            QVERIFY(seen(bar, QAccessible::Alert));
        }
        bar->clearMessage();
        QCOMPARE(bar->accessibleName(), QStringLiteral("Status bar"));
    }

    // Each toolbar button is named for screen readers, and its command is in a menu, with an access key and,
    // for the commands used most, a shortcut.
    void toolbarButtonsAreNamedAndInMenus_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("shortcut");
        const std::tuple<const char*, const char*, const char*, bool> rows[] = {
            {"Toolbar1_2", "New", "mnufileitem_0", true},
            {"Toolbar1_3", "Open", "mnufileitem_1", true},
            {"Toolbar1_4", "Save", "mnufileitem_2", true},
            {"Toolbar1_5", "Save As", "mnufileitem_3", true},
            {"Toolbar1_6", "Print", "mnufileitem_5", true},
            {"Toolbar1_7", "Backup", "obackup", false},
            {"Toolbar1_8", "Restore", "orestore", false},
            {"Toolbar1_9", "Delete", "odelete", false},
            {"Toolbar1_10", "Leave", "mnufileitem_11", true},
            {"Toolbar1_12", "Lessons", "mnulessons", true},
            {"Toolbar1_13", "Grades", "mnugrades", true},
            {"Toolbar1_undo", "Undo", "mnuundo", true},
            {"Toolbar1_redo", "Redo", "mnuredo", true}};
        for (const auto& [button, name, item, shortcut] : rows)
            QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(name)
                                  << QString::fromLatin1(item) << shortcut;
    }
    void toolbarButtonsAreNamedAndInMenus() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, item);
        QFETCH(bool, shortcut);
        MainWindow w;
        auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
                 QStringLiteral("Toolbar"));
        auto* action = w.findChild<QAction*>(button);
        QVERIFY(action);
        auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        QVERIFY(tool);
        QCOMPARE(QAccessible::queryAccessibleInterface(tool)->text(QAccessible::Name), name);
        // A mode button stays pressed: a toggle, which screen readers know as a check box.
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(tool)->role();
        QCOMPARE(role, action->isCheckable() ? QAccessible::CheckBox : QAccessible::Button);

        auto* menuItem = w.findChild<QAction*>(item);
        QVERIFY(menuItem);
        QVERIFY2(!QKeySequence::mnemonic(menuItem->text()).isEmpty(), qPrintable(menuItem->text()));
        QMenu* menu = nullptr;
        for (QObject* o : menuItem->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                menu = m;
        QVERIFY(menu);
        QVERIFY(w.menuBar()->actions().contains(menu->menuAction()));
        QVERIFY(!QKeySequence::mnemonic(menu->title()).isEmpty());
        if (shortcut)
            QVERIFY(!menuItem->shortcut().isEmpty());
    }

    // The colours the main window sets by hand read well on the desktop's light, dark and high-contrast
    // palettes, and on one whose own button text is too faint; the window follows the desktop's palette.
    void handSetColoursReadOnEveryPalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << lightPalette();
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("high contrast") << highContrastPalette();
        QTest::newRow("faint button text") << poorButtonPalette();
    }
    void handSetColoursReadOnEveryPalette() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        {
            MainWindow w;
            QCOMPARE(w.palette().color(QPalette::Window), palette.color(QPalette::Window));
            auto* date = w.findChild<QLabel*>(QStringLiteral("lbldate"));
            for (auto back : {QPalette::Window, QPalette::Button})
                for (auto text : {QPalette::WindowText, QPalette::ButtonText})
                    QVERIFY(
                        ReadableColour::contrast(date->palette().color(back), date->palette().color(text)) >=
                        ReadableColour::MinimumContrast);
            GradeTabStrip& strip = w.gradeTabs();
            for (int t = 0; t < 4; ++t) {
                QLabel* caption = strip.caption(static_cast<Tab>(t));
                QCOMPARE(caption->foregroundRole(), QPalette::ButtonText);
                // The strip is disabled while no class is open: the colours it shows when enabled count.
                const double ratio =
                    ReadableColour::contrast(caption->palette().color(QPalette::Active, QPalette::ButtonText),
                                             strip.palette().color(QPalette::Active, QPalette::Button));
                QVERIFY2(ratio >= ReadableColour::MinimumContrast, qPrintable(QString::number(ratio)));
            }
            // A palette change later is followed too.
            QApplication::setPalette(highContrastPalette());
            QCoreApplication::processEvents(); // the change reaches the windows through the event loop
            QLabel* caption = strip.caption(GradeTabStrip::EditGrid);
            QCOMPARE(caption->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::white));
        }
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(TestShellAccess)
#include "tst_shellaccess.moc"
