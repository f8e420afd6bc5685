// The boxes whose text is stored, driven through the real windows: a name typed for a new class, the
// profile in its dialog and on the Grade Report. Each stops at the 4,096 characters a stored text keeps,
// whether the text is pasted, typed or committed by an input method, and the status bar says so.

#include "../reports/reporttesthelp.h"
#include "gui/app/profiledialog.h"
#include "gui/common/charsetfilter.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/grades/newclassdialog.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

using namespace ReportTest;
using namespace TestUtil;

namespace {

const QString Note = QStringLiteral("At most 4,096 characters fit in this box; the rest was left out");

// The box of the window named by where, reached as a teacher reaches it.
QLineEdit* reachBox(OpenClass& c, const QString& where) {
    if (where == u"name entry") {
        c.w = std::make_unique<MainWindow>();
        c.w->show();
        c.w->commandGradesMode();
        c.w->commandNew();
        NewClassDialog* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<NewClassDialog*>(top); d && d->isVisible())
                dialog = d;
        if (!dialog)
            return nullptr;
        dialog->newOption()->setChecked(true);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        auto* screen = c.w->screens().find<NameEntryScreen>();
        return screen ? screen->findChild<QLineEdit*>(QStringLiteral("txtname")) : nullptr;
    }
    if (where == u"profile dialog") {
        c.w = std::make_unique<MainWindow>();
        c.w->show();
        c.w->findChild<QAction*>(QStringLiteral("startup"))->trigger();
        auto* dialog = c.w->findChild<ProfileDialog*>(QStringLiteral("form7"));
        return dialog ? dialog->box(1) : nullptr;
    }
    if (!c.open())
        return nullptr;
    GradeReportScreen* report = c.clickReportTab();
    return report ? report->findChild<QLineEdit*>(QStringLiteral("txtteacher")) : nullptr;
}

} // namespace

class TestStoredTextLength : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { storeCompleteProfile(); }

    void storedBoxesStopAtTheLengthAFileKeeps_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("a new class's name") << "name entry";
        QTest::newRow("the profile dialog's school") << "profile dialog";
        QTest::newRow("the Grade Report's teacher") << "grade report";
    }
    void storedBoxesStopAtTheLengthAFileKeeps() {
        QFETCH(QString, where);
        QCOMPARE(CharsetFilter::MaxStoredLength, 4096);
        OpenClass c;
        QLineEdit* box = reachBox(c, where);
        QVERIFY(box);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QStringLiteral("Reyes"));
        c.w->statusBar()->clearMessage();

        // A paste goes in up to the limit, the cursor after what went in.
        QApplication::clipboard()->setText(QString(5000, u'a'));
        box->home(false);
        box->paste();
        QCOMPARE(box->text(), QString(4096 - 5, u'a') + QStringLiteral("Reyes"));
        QCOMPARE(box->cursorPosition(), 4096 - 5);
        QCOMPARE(c.w->statusBar()->currentMessage(), Note);

        // At the limit a typed key and an input method's text are refused.
        c.w->statusBar()->clearMessage();
        box->end(false);
        QTest::keyClick(box, Qt::Key_B);
        QCOMPARE(box->text().size(), 4096);
        QVERIFY(box->text().endsWith(QStringLiteral("Reyes")));
        QCOMPARE(c.w->statusBar()->currentMessage(), Note);
        c.w->statusBar()->clearMessage();
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("xyz"));
        QApplication::sendEvent(box, &composed);
        QCOMPARE(box->text().size(), 4096);
        QCOMPARE(c.w->statusBar()->currentMessage(), Note);

        // Room made by a deletion takes text again.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_C);
        QVERIFY(box->text().endsWith(QStringLiteral("Reyec")));
        if (where == u"profile dialog")
            QCOMPARE(c.w->session().school.size(), 4096);
        if (where == u"grade report")
            QCOMPARE(c.w->session().teacher.size(), 4096);
    }
};

QTEST_MAIN(TestStoredTextLength)
#include "tst_storedtextlength.moc"
