// The Grade Report and the class report dialog used by keyboard alone, with a screen reader and on dark
// and high-contrast desktops: Tab leaves the comment box and walks the form in reading order, every box is
// named by its label, a failing average says so in words and with a mark that does not print, the average
// is announced when it changes, and the hand-set colours read on every palette.

#include "core/grades/averages.h"
#include "core/session/session.h"
#include "gui/accessibilityon.h"
#include "gui/common/readablecolour.h"
#include "reporttesthelp.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

using namespace ReportTest;
using namespace TestUtil;

namespace {

// The desktops the program must read on: the default light one, a dark one and high contrast.
QPalette desktopPalette(const QString& name) {
    QPalette p = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    if (name == u"light")
        return p;
    const bool dark = name == u"dark";
    const QColor window = dark ? QColor(53, 53, 53) : QColor(Qt::black);
    const QColor base = dark ? QColor(42, 42, 42) : QColor(Qt::black);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, Qt::white);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, Qt::white);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, Qt::white);
    }
    return p;
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The Tab stops from the focus widget on: the names of the next count widgets Tab reaches.
QStringList tabStops(int count, Qt::Key key = Qt::Key_Tab) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget* from = QApplication::focusWidget();
        if (!from)
            break;
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return names;
}

// Accessibility events seen while one is alive.
struct SeenEvents {
    static inline QList<QPair<QObject*, QAccessible::Event>> events;
    static void record(QAccessibleEvent* event) { events.append({event->object(), event->type()}); }
    SeenEvents() { events.clear(); }
    AccessibilityOn on{&SeenEvents::record};
    qsizetype count(QObject* object, QAccessible::Event type) const {
        return std::count(events.cbegin(), events.cend(), qMakePair(object, type));
    }
};

// The class open with the Grade Report opened from its tab, in an active main window.
struct ReportScreen : OpenClass {
    GradeReportScreen* screen = nullptr;

    bool openReport(const QString& failLimit = QString()) {
        if (!open())
            return false;
        if (!failLimit.isEmpty())
            w->session().failLimit = ValueCell(failLimit);
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return false;
        screen = clickReportTab();
        return screen != nullptr;
    }
    template <class T = QWidget> T* get(const QString& name) const { return child<T>(screen, name); }
    void next(int presses) const {
        for (int i = 0; i < presses; ++i)
            QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    }
};

// The Grade Report's Tab stops in reading order, from the School box: the profile rows with the copies
// frame where its top lies, the academic frame, the areas row by row, the comment, the recommendations row
// by row, the buttons and the breakdown.
const QStringList ReportTabOrder{
    "txtschool",   "Text2",       "Check25",    "Check26",  "Check27",  "Check3",  "txtteacher",
    "txtsubject",  "stucombo",    "Command1",   "Check1",   "Text1",    "Check2",  "cmdconduct",
    "Check4",      "txtabsences", "txttardies", "Check12",  "Check13",  "Check6",  "Check14",
    "Check8",      "Check11",     "Check7",     "Check9",   "Check5",   "Check15", "Check10",
    "txtcomment",  "Check16",     "Check19",    "Check17",  "Check22",  "Check18", "Check23",
    "Check21",     "Check24",     "Check20",    "cmdclear", "cmdprint", "cmdexit", "cmdpreview",
    "lblbreakdown"};

} // namespace

class TestReportsAccessibility : public QObject {
    Q_OBJECT

    QPalette original_;

private slots:
    void initTestCase() { original_ = QApplication::palette(); }
    // Every test starts from the same profile and the failing limit of 70.
    void init() {
        storeCompleteProfile();
        QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
        settings.beginGroup(QStringLiteral("User"));
        settings.setValue(QStringLiteral("fail limit"), QString());
        settings.sync();
    }
    void cleanup() { QApplication::setPalette(original_); }

    void reportOpensOnItsFirstControl() {
        ReportScreen r;
        QVERIFY(r.openReport());
        QCOMPARE(QApplication::focusWidget(), r.get(QStringLiteral("txtschool")));
    }

    // Tab and Shift+Tab leave the comment box for its neighbours; no tab character goes in.
    void tabLeavesTheCommentBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "Check16";
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "Check10";
    }
    void tabLeavesTheCommentBox() {
        QFETCH(int, key);
        QFETCH(QString, neighbour);
        ReportScreen r;
        QVERIFY(r.openReport());
        auto* comment = r.get<QPlainTextEdit>(QStringLiteral("txtcomment"));
        comment->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), comment);
        QTest::keyClick(comment, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), neighbour);
        QCOMPARE(comment->toPlainText(), QStringLiteral("comments"));
    }

    // Tab from the School box visits every control once, in reading order; Shift+Tab walks back.
    void reportTabOrderIsReadingOrder() {
        ReportScreen r;
        QVERIFY(r.openReport());
        QCOMPARE(QApplication::focusWidget(), r.get(QStringLiteral("txtschool")));
        QStringList forward{QApplication::focusWidget()->objectName()};
        forward += tabStops(int(ReportTabOrder.size()) - 1);
        QCOMPARE(forward, ReportTabOrder);
        QStringList backward{QApplication::focusWidget()->objectName()};
        backward += tabStops(int(ReportTabOrder.size()) - 1, Qt::Key_Backtab);
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, ReportTabOrder);
    }

    // With the conduct grades shown, Tab goes through them row by row in the academic frame's place.
    void conductTabOrder() {
        ReportScreen r;
        QVERIFY(r.openReport());
        QTest::mouseClick(r.get<QPushButton>(QStringLiteral("cmdconduct")), Qt::LeftButton);
        r.screen->nextButton()->setFocus(Qt::OtherFocusReason);
        // Tab enters the grades at the first, arrows move among them.
        QCOMPARE(tabStops(4), QStringList({"Option1", "Command2", "Command3", "Check4"}));
    }

    // Every box is named by its own label, never by its frame nor by its value.
    void controlsAreNamedByTheirLabels_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("school") << "txtschool"
                                << "School";
        QTest::newRow("teacher") << "txtteacher"
                                 << "Teacher";
        QTest::newRow("grade") << "Text2"
                               << "Grade";
        QTest::newRow("subject") << "txtsubject"
                                 << "Subject";
        QTest::newRow("below") << "Text1"
                               << "Failing Grade Average Below";
        QTest::newRow("absences") << "txtabsences"
                                  << "Absences";
        QTest::newRow("tardies") << "txttardies"
                                 << "Tardies";
        QTest::newRow("comment") << "txtcomment"
                                 << "Comments";
        QTest::newRow("parent copy") << "Check25"
                                     << "Parent copy";
        QTest::newRow("teacher copy") << "Check26"
                                      << "Teacher copy";
        QTest::newRow("student copy") << "Check3"
                                      << "Student copy";
        QTest::newRow("clear conduct") << "Command3"
                                       << "Clear conduct";
        QTest::newRow("Clear Form") << "cmdclear"
                                    << "Clear Form";
        QTest::newRow("an area") << "Check4"
                                 << "Attendance";
    }
    void controlsAreNamedByTheirLabels() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ReportScreen r;
        QVERIFY(r.openReport());
        QCOMPARE(accessibleName(r.get(control)), name);
    }

    // The student list is named "Student" by its label, whoever is chosen. (On Linux Qt's combo box reports
    // its current text as the name and gives the label through a relation.)
    void studentListIsNamedByItsLabel() {
        ReportScreen r;
        QVERIFY(r.openReport());
        auto* students = r.get<QComboBox>(QStringLiteral("stucombo"));
        QCOMPARE(students->accessibleName(), QStringLiteral("Student"));
        QCOMPARE(r.get<QLabel>(QStringLiteral("lblstudent"))->buddy(), students);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(students);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        const auto labelled = face->relations(QAccessible::Label);
        QVERIFY(std::any_of(labelled.cbegin(), labelled.cend(), [&](const auto& relation) {
            return relation.first->object() == r.get(QStringLiteral("lblstudent"));
        }));
    }

    // The class report dialog opens on the class name, named by its label; Tab goes on down its column of
    // options, then down the buttons.
    void classReportDialogKeysAndNames() {
        OpenClass c;
        QVERIFY(c.open());
        ClassReportDialog* dialog = c.printDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->focusWidget(), dialog->classNameBox());
        QCOMPARE(accessibleName(dialog->classNameBox()), QStringLiteral("ClassName:"));
        QStringList stops;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            stops << dialog->focusWidget()->objectName();
        }
        QCOMPARE(stops, QStringList({"optgrand", "optall", "optstudent", "Check1", "Command1", "Command2",
                                     "cmdpreview"}));
        dialog->reject();
    }

    // A failing average says so in its tooltip and description and with a mark beside the number; the
    // printout's average stays the number alone.
    void failingAverageSaysSoInText_data() {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("note");
        QTest::newRow("82, passing") << "" << 0 << "82" << QString();
        QTest::newRow("60, below 70") << "" << 1 << "60"
                                      << "below the failing limit of 70";
        QTest::newRow("60, below 65") << "65" << 1 << "60"
                                      << "below the failing limit of 65";
        QTest::newRow("60, limit 55") << "55" << 1 << "60" << QString();
        QTest::newRow("100, top mark") << "" << 2 << "100" << QString();
    }
    void failingAverageSaysSoInText() {
        QFETCH(QString, limit);
        QFETCH(int, presses);
        QFETCH(QString, average);
        QFETCH(QString, note);
        ReportScreen r;
        QVERIFY(r.openReport(limit));
        r.next(presses);
        QLabel* label = r.screen->averageLabel();
        QCOMPARE(label->text(), average);
        QCOMPARE(r.screen->failingMark()->isVisible(), !note.isEmpty());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Average ") + average);
        if (note.isEmpty()) {
            QVERIFY(!face->text(QAccessible::Description).contains(QStringLiteral("failing limit")));
        } else {
            QCOMPARE(face->text(QAccessible::Description), note);
            QCOMPARE(r.screen->failingMark()->accessibleDescription(), note);
        }
        QCOMPARE(label->toolTip().startsWith(note + u'\n'), !note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(r.screen->failingMark()->toolTip(), note);
        QCOMPARE(r.screen->form().average, average); // what prints
    }

    // Next announces the new average, and whether it fails, to a screen reader.
    void averageChangeIsAnnounced() {
        ReportScreen r;
        QVERIFY(r.openReport());
        QLabel* label = r.screen->averageLabel();
        SeenEvents seen;
        r.next(1);
        QVERIFY(seen.count(label, QAccessible::NameChanged) >= 1);
        QVERIFY(seen.count(label, QAccessible::DescriptionChanged) >= 1);
        const qsizetype names = seen.count(label, QAccessible::NameChanged);
        r.next(3); // round to the same student: the average does change in between
        QVERIFY(seen.count(label, QAccessible::NameChanged) > names);
    }

    // The average's colours and the Clear Form button read on every desktop, also after the desktop's
    // palette changes under an open screen; on the light desktop navy stays navy and the button stays red.
    void handSetColoursRead_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<int>("presses");
        for (const char* palette : {"light", "dark", "high contrast"})
            for (int presses : {0, 1, 2})
                QTest::addRow("%s, student %d", palette, presses) << QString::fromLatin1(palette) << presses;
    }
    void handSetColoursRead() {
        QFETCH(QString, palette);
        QFETCH(int, presses);
        ReportScreen r;
        QVERIFY(r.openReport());
        QApplication::setPalette(desktopPalette(palette));
        QCoreApplication::processEvents();
        r.next(presses);
        const QColor window = r.screen->palette().color(QPalette::Window);
        QCOMPARE(window, desktopPalette(palette).color(QPalette::Window));
        for (QWidget* text : {static_cast<QWidget*>(r.screen->averageLabel()),
                              static_cast<QWidget*>(r.screen->failingMark())}) {
            const QColor colour = text->palette().color(QPalette::WindowText);
            QVERIFY2(ReadableColour::contrast(colour, window) >= ReadableColour::MinimumContrast,
                     qPrintable(colour.name() + QStringLiteral(" on ") + window.name()));
        }
        if (palette == u"light" && presses == 0)
            QCOMPARE(r.screen->averageLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 128));

        for (QPushButton* button : {r.screen->clearButton(), r.screen->printButton()}) {
            const QColor face = button->palette().color(QPalette::Button);
            const QColor caption = button->palette().color(QPalette::ButtonText);
            QVERIFY2(ReadableColour::contrast(caption, face) >= ReadableColour::MinimumContrast,
                     qPrintable(caption.name() + QStringLiteral(" on ") + face.name()));
            QCOMPARE(face.hue(), 0); // still red
            QVERIFY(face.saturation() > 200);
        }
    }
};

QTEST_MAIN(TestReportsAccessibility)
#include "tst_reportsaccessibility.moc"
