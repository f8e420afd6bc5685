#include "gui/common/screenhost.h"
#include "gui/lessons/plantextbox.h"
#include "lessontesthelp.h"

#include <QClipboard>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace TestUtil;
using namespace LessonTest;

namespace {

bool isBold(QPushButton* button) {
    return button->font().bold();
}

// The period buttons shown in bold.
QList<int> boldButtons(LessonEditorScreen* e) {
    QList<int> bold;
    for (int p = 0; p < 7; ++p)
        if (isBold(e->periodButton(p)))
            bold << p;
    return bold;
}

QList<int> expandedBoxes(LessonEditorScreen* e) {
    QList<int> expanded;
    for (int i = 0; i < 35; ++i)
        if (e->isExpanded(i))
            expanded << i;
    return expanded;
}

void pastePlainText(PlanTextBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->paste();
}

} // namespace

class TestLessonEditor : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString folder_;
    std::unique_ptr<MainWindow> w_;
    LessonEditorScreen* e_ = nullptr;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
    }

    // Every test starts on a new default plan "week.pln" in an active main window, in a folder of its own.
    void init() {
        folder_ = QDir(dir_.path())
                      .filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'-' +
                                QString::fromLatin1(QTest::currentDataTag()));
        QDir().mkpath(folder_);
        QDir::setCurrent(folder_);
        w_ = std::make_unique<MainWindow>();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        QVERIFY(newPlan(*w_, QStringLiteral("week")));
        e_ = editor(*w_);
        QVERIFY(e_);
    }
    void cleanup() {
        e_ = nullptr;
        w_.reset();
    }

    void startsOnMondayWithPeriodOneSelected() {
        QCOMPARE(e_->dayTabs()->currentIndex(), 0);
        QStringList tabs;
        for (int t = 0; t < 5; ++t)
            tabs << e_->dayTabs()->tabText(t);
        QCOMPARE(tabs, QStringList({"&Monday", "&Tuesday", "&Wednesday", "T&hursday", "&Friday"}));
        QCOMPARE(e_->currentDayName(), QStringLiteral("&Monday"));
        QCOMPARE(boldButtons(e_), QList<int>{0});
        QCOMPARE(e_->expandedTextIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), e_->textBox(0));
        QCOMPARE(e_->clearButton()->text(), QStringLiteral("&Clear"));
        QVERIFY(expandedBoxes(e_).isEmpty());
    }

    void anAmpersandInAPeriodNameStaysText() {
        w_->screens().closeAll();
        w_->session().plan.periodNames[1] = QStringLiteral("Art & Music");
        e_ = showLessonEditor(w_->context());
        QCOMPARE(e_->periodButton(1)->text(), QStringLiteral("Art && Music"));
        QCOMPARE(e_->periodCaption(1), QStringLiteral("Art & Music"));
        QCOMPARE(e_->periodCaption(0), QStringLiteral("Period 1"));
    }

    void pageKeysMoveBetweenDays_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Monday, Page Down stays") << 0 << int(Qt::Key_PageDown) << 0;
        QTest::newRow("Friday, Page Up stays") << 4 << int(Qt::Key_PageUp) << 4;
        QTest::newRow("Tuesday, Page Up to Wednesday") << 1 << int(Qt::Key_PageUp) << 2;
        QTest::newRow("Thursday, Page Down to Wednesday") << 3 << int(Qt::Key_PageDown) << 2;
    }
    void pageKeysMoveBetweenDays() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        e_->dayTabs()->setCurrentIndex(from);
        PlanTextBox* box = e_->textBox(7 * from + 3);
        box->setFocus();
        QCOMPARE(boldButtons(e_), QList<int>{3});
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(e_->dayTabs()->currentIndex(), to);
        if (to != from) {
            QCOMPARE(e_->currentDayName(), e_->dayTabs()->tabText(to));
            QCOMPARE(boldButtons(e_), QList<int>{0});
            QCOMPARE(QApplication::focusWidget(), e_->textBox(7 * to));
        } else {
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(boldButtons(e_), QList<int>{3});
        }
    }

    void accessKeysPickTheDay_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("day");
        QTest::newRow("Alt+T") << int(Qt::Key_T) << 1;
        QTest::newRow("Alt+H, also the Help menu's key") << int(Qt::Key_H) << 3;
        QTest::newRow("Alt+F, also the File menu's key") << int(Qt::Key_F) << 4;
    }
    void accessKeysPickTheDay() {
        QFETCH(int, key);
        QFETCH(int, day);
        e_->textBox(2)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(e_->dayTabs()->currentIndex(), day);
        QCOMPARE(e_->currentDayName(), e_->dayTabs()->tabText(day));
        QCOMPARE(QApplication::focusWidget(), e_->textBox(7 * day));
        QCOMPARE(boldButtons(e_), QList<int>{0});
        QCOMPARE(e_->textBox(2)->toPlainText(), QString());
        QVERIFY(!w_->session().hasUnsavedChanges());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void focusInABoxMakesItsPeriodBold() {
        e_->dayTabs()->setCurrentIndex(1);
        e_->textBox(12)->setFocus();
        QCOMPARE(e_->focusTextIndex(), 12);
        QCOMPARE(boldButtons(e_), QList<int>{5});
    }

    void periodButtonAimsAtTheShownDaysBoxAndToggles() {
        e_->dayTabs()->setCurrentIndex(3);
        QPushButton* button = e_->periodButton(2);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(e_->focusTextIndex(), 23);
        QCOMPARE(boldButtons(e_), QList<int>{2});
        QCOMPARE(QApplication::focusWidget(), e_->textBox(23));
        QCOMPARE(expandedBoxes(e_), QList<int>{23});
        QCOMPARE(e_->expandedTextIndex(), 23);
        // An expanded box reaches down to the box below it.
        QCOMPARE(e_->textBox(23)->height(), e_->textBox(24)->y() - e_->textBox(23)->y());
        QVERIFY(e_->textBox(23)->height() > e_->textBox(22)->height());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(expandedBoxes(e_).isEmpty());
        QCOMPARE(e_->expandedTextIndex(), -1);
        QCOMPARE(e_->textBox(23)->height(), e_->textBox(22)->height());
    }

    void onlyOneBoxIsExpandedAtATime() {
        QTest::mouseClick(e_->periodButton(0), Qt::LeftButton);
        QTest::mouseClick(e_->periodButton(4), Qt::LeftButton);
        QCOMPARE(expandedBoxes(e_), QList<int>{4});
        QCOMPARE(boldButtons(e_), QList<int>{4});
        QCOMPARE(QApplication::focusWidget(), e_->textBox(4));
    }

    void theExpandedBoxIsForgottenWhenTheDayChanges() {
        QTest::mouseClick(e_->periodButton(1), Qt::LeftButton);
        QCOMPARE(expandedBoxes(e_), QList<int>{1});
        QTest::keyClick(e_->textBox(1), Qt::Key_PageUp);
        QCOMPARE(e_->dayTabs()->currentIndex(), 1);
        QCOMPARE(e_->expandedTextIndex(), -1);
        QTest::keyClick(e_->textBox(7), Qt::Key_PageDown);
        QCOMPARE(e_->dayTabs()->currentIndex(), 0);
        QCOMPARE(expandedBoxes(e_), QList<int>{1}); // it kept its height

        QTest::mouseClick(e_->periodButton(1), Qt::LeftButton);
        QCOMPARE(expandedBoxes(e_), QList<int>{1}); // the editor had forgotten it
        QCOMPARE(e_->expandedTextIndex(), 1);
        QTest::mouseClick(e_->periodButton(1), Qt::LeftButton);
        QVERIFY(expandedBoxes(e_).isEmpty());
    }

    void spaceOnAPeriodButtonTogglesTheBoxLastAimedAt() {
        e_->textBox(5)->setFocus();
        e_->periodButton(2)->setFocus();
        QTest::keyClick(e_->periodButton(2), Qt::Key_Space);
        QCOMPARE(expandedBoxes(e_), QList<int>{5});
        QCOMPARE(boldButtons(e_), QList<int>{5});
    }

    void doubleQuoteIsTypedAsAnApostrophe() {
        QTest::keyClicks(e_->textBox(3), QStringLiteral("Read \"Frog\" aloud"));
        QCOMPARE(e_->textBox(3)->toPlainText(), QStringLiteral("Read 'Frog' aloud"));
        QCOMPARE(w_->session().plan.planTexts.at(3), QStringLiteral("Read 'Frog' aloud"));
        QVERIFY(w_->session().hasUnsavedChanges());
        w_->commandSave();
        const QList<QByteArray> records =
            fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).split('\n');
        QCOMPARE(records.at(7 + 3), QByteArray("\"Read 'Frog' aloud\"\r"));
        QVERIFY(!w_->session().hasUnsavedChanges());
    }

    void lineBreaksAreStoredAsCarriageReturnLineFeed() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("one"));
        QTest::keyClick(e_->textBox(0), Qt::Key_Return);
        QTest::keyClicks(e_->textBox(0), QStringLiteral("two"));
        QCOMPARE(w_->session().plan.planTexts.at(0), QStringLiteral("one\r\ntwo"));
    }

    void onlyTypedCharactersMarkTheChange_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("unsaved");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0;
        QTest::newRow("arrow") << int(Qt::Key_Left) << 0;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
        QTest::newRow("letter") << int(Qt::Key_A) << 1;
    }
    void onlyTypedCharactersMarkTheChange() {
        QFETCH(int, key);
        QFETCH(int, unsaved);
        e_->textBox(2)->setPlainText(QStringLiteral("abc")); // filled by the program: no change
        QVERIFY(!w_->session().hasUnsavedChanges());
        QTest::keyClick(e_->textBox(2), Qt::Key(key));
        QCOMPARE(w_->session().hasUnsavedChanges(), unsaved == 1);
    }

    void aBoxHoldsAtMost180Characters() {
        PlanTextBox* box = e_->textBox(6);
        QTest::keyClicks(box, QString(200, u'x'));
        QCOMPARE(box->toPlainText().size(), 180);
        QCOMPARE(w_->session().plan.planTexts.at(6).size(), 180);

        // A pasted text is cut to what still fits; a line break counts two.
        box->clear();
        QTest::keyClicks(box, QString(170, u'y'));
        pastePlainText(box, QString(50, u'z'));
        QCOMPARE(box->toPlainText(), QString(170, u'y') + QString(10, u'z'));
        box->clear();
        QTest::keyClicks(box, QString(179, u'y'));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->toPlainText(), QString(179, u'y'));

        // Typing over a selection makes room.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("short"));
        QCOMPARE(box->toPlainText(), QStringLiteral("short"));
    }

    void textTheFileCannotHoldIsRefused() {
        PlanTextBox* box = e_->textBox(8);
        QTest::keyClicks(box, QStringLiteral("ok"));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("\u0394"), Qt::NoModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("ok"));
        pastePlainText(box, QStringLiteral(" and \u4e2d"));
        QCOMPARE(box->toPlainText(), QStringLiteral("ok"));
        pastePlainText(box, QStringLiteral(" \"quoted\" \u20ac5"));
        QCOMPARE(box->toPlainText(), QStringLiteral("ok 'quoted' \u20ac5"));
    }

    void clearNoStartsAnEmptyWeekUnderAnEightCharacterName() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Monday text"));
        QTest::keyClicks(e_->textBox(34), QStringLiteral("Friday text"));
        auto question = answerMessageBox(QMessageBox::No);
        auto prompt = answerInputBox(QStringLiteral("lessons2024"));
        e_->clearButton()->click();
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Plans"));
        QCOMPARE(question->text, QStringLiteral("SAVE current file?"));
        QCOMPARE(question->icon, QMessageBox::Question);
        QCOMPARE(question->buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(*prompt, QStringLiteral("\n\n\n\nFILE NAME (8 characters max.)"));

        QCOMPARE(w_->session().currentFilePath, QStringLiteral("lessons2.pln"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Quillory for lessons2.pln"));
        QCOMPARE(w_->session().plan.planTexts, QStringList(35));
        QCOMPARE(e_->textBox(34)->toPlainText(), QString());
        QCOMPARE(e_->periodButton(3)->text(), QStringLiteral("Period 4"));
        QVERIFY(w_->session().hasUnsavedChanges());
        QVERIFY(!QFile::exists(QDir(folder_).filePath(QStringLiteral("week.pln"))));

        w_->commandSave();
        QCOMPARE(fileBytes(QDir(folder_).filePath(QStringLiteral("lessons2.pln"))), defaultPlanBytes());
    }

    void clearYesSavesTheWeekFirst() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Keep me"));
        answerMessageBox(QMessageBox::Yes);
        answerInputBox(QStringLiteral("next"));
        e_->clearButton()->click();
        QVERIFY(fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).contains("\"Keep me\""));
        QCOMPARE(w_->session().currentFilePath, QStringLiteral("next.pln"));
        QVERIFY(!w_->session().hasUnsavedChanges());
        QCOMPARE(w_->session().plan.planTexts.at(0), QString());
    }

    void clearCancelChangesNothing() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Stays"));
        auto question = answerMessageBox(QMessageBox::Cancel);
        e_->clearButton()->click();
        QVERIFY(question->seen);
        QCOMPARE(w_->session().plan.planTexts.at(0), QStringLiteral("Stays"));
        QCOMPARE(w_->session().currentFilePath, QStringLiteral("week.pln"));
    }

    void clearWithTheNameCancelledKeepsTheOldName() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Gone"));
        answerMessageBox(QMessageBox::No);
        answerInputBox(QString(), true);
        e_->clearButton()->click();
        QCOMPARE(w_->session().plan.planTexts.at(0), QString());
        QCOMPARE(w_->session().currentFilePath, QStringLiteral("week.pln"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Quillory for week.pln"));
    }

    void closeAfterTypingAsksAndSaves() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Closing"));
        auto question = answerMessageBox(QMessageBox::Yes);
        w_->commandClose();
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Plans"));
        QVERIFY(fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).contains("\"Closing\""));
        QTRY_VERIFY(!editor(*w_));
        QVERIFY(w_->toolbarButton(2)->isEnabled());
    }
};

QTEST_MAIN(TestLessonEditor)
#include "tst_lessoneditor.moc"
