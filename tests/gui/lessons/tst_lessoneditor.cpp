/*
 * Drives the weekly lesson editor through a real main window and checks three things against each
 * other: what the boxes show, what the session's plan holds, and what the saved file contains. The
 * 35 text boxes are numbered straight through the week as 7 * day + period, with both counted from
 * 0, and most expected numbers below follow from that. Input arrives as simulated keys, clicks,
 * clipboard, drop and input method events. Answers to message boxes and prompts are arranged
 * before the action that opens them, because the checks follow directly after that action. The
 * tests share one temporary directory, and the set-up and clean-up around each of them build and
 * drop the window.
 */
#include "core/printing/twips.h"
#include "gui/common/screenhost.h"
#include "gui/documentfixture.h"
#include "gui/lessons/plantextbox.h"
#include "gui/platform/textboxlines.h"
#include "lessontesthelp.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace TestUtil;
using namespace LessonTest;

namespace {

// Bold type is the only mark read here for the period being worked on, so a change in how the
// editor marks it has to be followed here.
bool isBold(QPushButton* button) {
    return button->font().bold();
}

// The period buttons shown in bold.
QList<int> boldButtons(LessonEditorScreen* e) {
    // Returning the whole list rather than one number lets a comparison with {3} prove two things
    // at once: button 3 is bold and the other six are not.
    QList<int> bold;
    for (int p = 0; p < 7; ++p)
        if (isBold(e->periodButton(p)))
            bold << p;
    return bold;
}

// Asks the boxes one by one, hidden days included, and not the editor's own note of the expanded
// box, expandedTextIndex(). The two can differ after a change of day, and the tests rely on seeing
// both.
QList<int> expandedBoxes(LessonEditorScreen* e) {
    QList<int> expanded;
    for (int i = 0; i < 35; ++i)
        if (e->isExpanded(i))
            expanded << i;
    return expanded;
}

// Lines as they are laid out on screen, so a paragraph that wraps once gives two entries.
// Comparing two such lists shows whether two boxes break their text at the same places.
QStringList shownLines(QPlainTextEdit* box) {
    QStringList lines;
    for (int n = 0; n < textBoxLineCount(box); ++n)
        lines << textBoxLine(box, n);
    return lines;
}

// Replaces the application's clipboard content and leaves the text there. It calls paste()
// directly, so the Paste key is not part of what is tested.
void pastePlainText(PlanTextBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->paste();
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test, and around each
// data row of a test. A slot whose name ends in _data fills the rows for the slot of the same name
// without that ending.
class TestLessonEditor : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Full path of the running test's folder. Tests use it to find the saved files, and some
    // remove the folder to make a save fail.
    QString folder_;
    std::unique_ptr<MainWindow> w_;
    // Points to the editor screen inside the window and does not own it. A test that closes the
    // screens must fetch it again before using it.
    LessonEditorScreen* e_ = nullptr;

private slots:
    void initTestCase() {
        storeCompleteProfile();
        QVERIFY(dir_.isValid());
    }

    // Every test starts on a new default plan "week.pln" in an active main window, in a folder of its own.
    void init() {
        // The data tag keeps the rows of one test apart, so a week.pln saved by one row cannot be
        // found by the next. A test without rows has no tag, and its folder name just ends in the
        // hyphen.
        folder_ = QDir(dir_.path())
                      .filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'-' +
                                QString::fromLatin1(QTest::currentDataTag()));
        QDir().mkpath(folder_);
        // The new plan's file goes to the current folder, so this must come before newPlan().
        QDir::setCurrent(folder_);
        w_ = std::make_unique<MainWindow>();
        w_->activateWindow();
        // QApplication::focusWidget() gives a widget only while one of the application's windows
        // is active, and many checks below depend on it.
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        QVERIFY(newPlan(*w_, QStringLiteral("week")));
        e_ = editor(*w_);
        QVERIFY(e_);
    }
    void cleanup() {
        // Cleared before the window goes, so that it does not point to a screen destroyed with the
        // window.
        e_ = nullptr;
        w_.reset();
    }

    void startsOnMondayWithPeriodOneSelected() {
        QCOMPARE(e_->dayTabs()->currentIndex(), 0);
        QStringList tabs;
        for (int t = 0; t < 5; ++t)
            tabs << e_->dayTabs()->tabText(t);
        // The ampersand stands before each tab's access key. Thursday uses H because Tuesday
        // already has T.
        QCOMPARE(tabs, QStringList({"&Monday", "&Tuesday", "&Wednesday", "T&hursday", "&Friday"}));
        QCOMPARE(e_->currentDayName(), QStringLiteral("&Monday"));
        QCOMPARE(boldButtons(e_), QList<int>{0});
        // -1 means that no box is expanded.
        QCOMPARE(e_->expandedTextIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), e_->textBox(0));
        QCOMPARE(e_->clearButton()->text(), QStringLiteral("&Clear"));
        QVERIFY(expandedBoxes(e_).isEmpty());
    }

    void anAmpersandInAPeriodNameStaysText() {
        // The names are changed while no editor is open, and the editor is then opened again so
        // that it builds its buttons from the changed plan. The old screen is closed, so e_ has to
        // be set anew.
        w_->screens().closeAll();
        replacePlan(w_->session(), [](LessonPlan& p) { p.periodNames[1] = QStringLiteral("Art & Music"); });
        e_ = showLessonEditor(w_->context());
        // In a button's text Qt takes a single & as the mark of an access key and shows && as one
        // &. The caption is the plain name, without the doubling.
        QCOMPARE(e_->periodButton(1)->text(), QStringLiteral("Art && Music"));
        QCOMPARE(e_->periodCaption(1), QStringLiteral("Art & Music"));
        QCOMPARE(e_->periodCaption(0), QStringLiteral("Period 1"));
    }

    void pageKeysMoveBetweenDays_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Page Up goes to the later day and Page Down to the earlier one, with no wrap at either
        // end of the week. From Tuesday, 1, Page Up leads to 2, and from Friday, 4, it stays at 4.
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
        // The fourth box of the starting day, for example 7 * 1 + 3 = 10 for Tuesday. Starting
        // away from the first period shows that a move resets the period to 0, while a key that
        // does nothing leaves it at 3.
        PlanTextBox* box = e_->textBox(7 * from + 3);
        box->setFocus();
        QCOMPARE(boldButtons(e_), QList<int>{3});
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(e_->dayTabs()->currentIndex(), to);
        if (to != from) {
            QCOMPARE(e_->currentDayName(), e_->dayTabs()->tabText(to));
            QCOMPARE(boldButtons(e_), QList<int>{0});
            // A move puts the focus in the first box of the new day, for example 7 * 2 = 14 for
            // Wednesday.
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
        // Sent to the box that has the focus, as a person typing would do it. The day must win
        // over a menu with the same letter, which is why no popup may be open at the end.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(e_->dayTabs()->currentIndex(), day);
        QCOMPARE(e_->currentDayName(), e_->dayTabs()->tabText(day));
        QCOMPARE(QApplication::focusWidget(), e_->textBox(7 * day));
        QCOMPARE(boldButtons(e_), QList<int>{0});
        // The letter pressed with Alt must not end up as text in the box that was left, nor mark
        // the plan as changed.
        QCOMPARE(e_->textBox(2)->toPlainText(), QString());
        QVERIFY(!w_->session().hasUnsavedChanges());
        QVERIFY(!QApplication::activePopupWidget());
    }

    void focusInABoxMakesItsPeriodBold() {
        e_->dayTabs()->setCurrentIndex(1);
        // Box 12 is 7 * 1 + 5, the sixth period of Tuesday, so button 5 is the one to turn bold.
        e_->textBox(12)->setFocus();
        QCOMPARE(e_->focusTextIndex(), 12);
        QCOMPARE(boldButtons(e_), QList<int>{5});
    }

    void periodButtonAimsAtTheShownDaysBoxAndToggles() {
        e_->dayTabs()->setCurrentIndex(3);
        QPushButton* button = e_->periodButton(2);
        QTest::mouseClick(button, Qt::LeftButton);
        // The button stands for a period on whichever day is shown: Thursday is day 3, so button 2
        // means box 7 * 3 + 2 = 23.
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
        // Box 22 was never expanded, so its height serves as the normal height to return to.
        QCOMPARE(e_->textBox(23)->height(), e_->textBox(22)->height());
    }

    void onlyOneBoxIsExpandedAtATime() {
        QTest::mouseClick(e_->periodButton(0), Qt::LeftButton);
        // The second click has to collapse box 0 as well as expand box 4. Otherwise the list would
        // hold both.
        QTest::mouseClick(e_->periodButton(4), Qt::LeftButton);
        QCOMPARE(expandedBoxes(e_), QList<int>{4});
        QCOMPARE(boldButtons(e_), QList<int>{4});
        QCOMPARE(QApplication::focusWidget(), e_->textBox(4));
    }

    void theExpandedBoxIsForgottenWhenTheDayChanges() {
        QTest::mouseClick(e_->periodButton(1), Qt::LeftButton);
        QCOMPARE(expandedBoxes(e_), QList<int>{1});
        // Page Up moves on to Tuesday and puts the focus in box 7, which is why the way back
        // starts from that box.
        QTest::keyClick(e_->textBox(1), Qt::Key_PageUp);
        QCOMPARE(e_->dayTabs()->currentIndex(), 1);
        QCOMPARE(e_->expandedTextIndex(), -1);
        QTest::keyClick(e_->textBox(7), Qt::Key_PageDown);
        QCOMPARE(e_->dayTabs()->currentIndex(), 0);
        QCOMPARE(expandedBoxes(e_), QList<int>{1}); // it kept its height

        // With no box remembered, this click counts as a first one and expands box 1, which is
        // already tall, so nothing seems to happen. The box is remembered again from here on, and
        // the next click collapses it.
        QTest::mouseClick(e_->periodButton(1), Qt::LeftButton);
        QCOMPARE(expandedBoxes(e_), QList<int>{1}); // the editor had forgotten it
        QCOMPARE(e_->expandedTextIndex(), 1);
        QTest::mouseClick(e_->periodButton(1), Qt::LeftButton);
        QVERIFY(expandedBoxes(e_).isEmpty());
    }

    void spaceOnAPeriodButtonTogglesTheBoxLastAimedAt() {
        e_->textBox(5)->setFocus();
        // Moving the focus to a button does not change the box aimed at. Space therefore works on
        // box 5, although the button belongs to period 2, while a mouse click would aim at the
        // button's own box.
        e_->periodButton(2)->setFocus();
        QTest::keyClick(e_->periodButton(2), Qt::Key_Space);
        QCOMPARE(expandedBoxes(e_), QList<int>{5});
        QCOMPARE(boldButtons(e_), QList<int>{5});
    }

    void doubleQuoteIsTypedAsAnApostrophe() {
        QTest::keyClicks(e_->textBox(3), QStringLiteral("Read \"Frog\" aloud"));
        QCOMPARE(e_->textBox(3)->toPlainText(), QStringLiteral("Read 'Frog' aloud"));
        // The plan is updated as the text is typed, before any save.
        QCOMPARE(w_->session().plan().planTexts.at(3), QStringLiteral("Read 'Frog' aloud"));
        QVERIFY(w_->session().hasUnsavedChanges());
        w_->commandSave();
        const QList<QByteArray> records =
            fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).split('\n');
        // The text of box 3 is at 7 + 3 = 10, counted from 0. Double quotes enclose the text in
        // the file. Splitting at the line feed leaves the carriage return at the end of each
        // record.
        QCOMPARE(records.at(7 + 3), QByteArray("\"Read 'Frog' aloud\"\r"));
        QVERIFY(!w_->session().hasUnsavedChanges());
    }

    void lineBreaksAreStoredAsCarriageReturnLineFeed() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("one"));
        QTest::keyClick(e_->textBox(0), Qt::Key_Return);
        QTest::keyClicks(e_->textBox(0), QStringLiteral("two"));
        // The box itself holds a single line feed for the break. The plan holds two characters,
        // which is also how a break counts toward the length limit.
        QCOMPARE(w_->session().plan().planTexts.at(0), QStringLiteral("one\r\ntwo"));
    }

    void keysThatChangeTheTextMarkTheChange_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("unsaved");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 1 << 1;
        QTest::newRow("arrow") << int(Qt::Key_Left) << 1 << 0;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 1 << 1;
        // Backspace at position 0 and Delete at position 3, the end of "abc", have nothing to
        // remove. The change must follow from the text, not from the key pressed.
        QTest::newRow("Backspace at the start") << int(Qt::Key_Backspace) << 0 << 0;
        QTest::newRow("Delete at the end") << int(Qt::Key_Delete) << 3 << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 1 << 1;
        QTest::newRow("letter") << int(Qt::Key_A) << 1 << 1;
    }
    void keysThatChangeTheTextMarkTheChange() {
        QFETCH(int, key);
        QFETCH(int, position);
        QFETCH(int, unsaved);
        e_->textBox(2)->setPlanText(QStringLiteral("abc")); // filled by the program: no change
        QVERIFY(!w_->session().hasUnsavedChanges());
        QTextCursor cursor = e_->textBox(2)->textCursor();
        cursor.setPosition(position);
        // textCursor() gives a copy, so the new position takes effect only when the cursor is set
        // back on the box.
        e_->textBox(2)->setTextCursor(cursor);
        QTest::keyClick(e_->textBox(2), Qt::Key(key));
        QCOMPARE(w_->session().hasUnsavedChanges(), unsaved == 1);
    }

    void aBoxHoldsAtMost180Characters() {
        PlanTextBox* box = e_->textBox(6);
        QTest::keyClicks(box, QString(200, u'x'));
        QCOMPARE(box->toPlainText().size(), 180);
        QCOMPARE(w_->session().plan().planTexts.at(6).size(), 180);

        // A pasted text is cut to what still fits; a line break counts two.
        box->clear();
        QTest::keyClicks(box, QString(170, u'y'));
        pastePlainText(box, QString(50, u'z'));
        // 170 characters leave room for 10, so 10 of the 50 pasted ones go in.
        QCOMPARE(box->toPlainText(), QString(170, u'y') + QString(10, u'z'));
        box->clear();
        QTest::keyClicks(box, QString(179, u'y'));
        // One place is free at 179 characters, but a line break needs two and would make 181, so
        // the key is refused as a whole.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->toPlainText(), QString(179, u'y'));

        // Typing over a selection makes room.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("short"));
        QCOMPARE(box->toPlainText(), QStringLiteral("short"));
    }

    // However text comes in beyond the 180 characters, what does not fit is left out and the status bar
    // says so.
    void textBeyondTheLimitIsLeftOutWithANote_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"typed", "pasted", "dropped", "input method"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void textBeyondTheLimitIsLeftOutWithANote() {
        QFETCH(QString, way);
        PlanTextBox* box = e_->textBox(5);
        box->setFocus();
        // Leaves room for exactly 5 of the 20 incoming characters in each of the ways.
        QTest::keyClicks(box, QString(175, u'y'));
        // Cleared so that the message checked at the end can only come from the incoming text.
        w_->statusBar()->clearMessage();
        const QString incoming(20, u'z');
        if (way == u"typed") {
            QTest::keyClicks(box, incoming);
        } else if (way == u"pasted") {
            pastePlainText(box, incoming);
        } else if (way == u"dropped") {
            QMimeData dragged;
            dragged.setText(incoming);
            // The end of the text is taken as the drop point, so that dropped text is appended
            // like text from the other ways and one expected result fits them all.
            QTextCursor end(box->document());
            end.movePosition(QTextCursor::End);
            const QPoint at = box->cursorRect(end).center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            // Drag events go to the viewport, whose coordinates cursorRect() uses. The enter and
            // move events come first, as in a real drag.
            QApplication::sendEvent(box->viewport(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &move);
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &drop);
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(incoming);
            QApplication::sendEvent(box, &composed);
        }
        QCOMPARE(box->toPlainText(), QString(175, u'y') + QString(5, u'z'));
        QCOMPARE(w_->session().plan().planTexts.at(5).size(), 180);
        QCOMPARE(w_->statusBar()->currentMessage(),
                 QStringLiteral("At most 180 characters fit in this box; the rest was left out"));
    }

    void textTheFileCannotHoldIsRefused() {
        PlanTextBox* box = e_->textBox(8);
        QTest::keyClicks(box, QStringLiteral("ok"));
        // Sent as a key event that carries its own text, because keyClicks() is meant for
        // characters that have a key code of their own.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("\u0394"), Qt::NoModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("ok"));
        // A paste keeps what can be stored.
        pastePlainText(box, QStringLiteral(" and \u4e2d"));
        // Only the character that cannot be stored is dropped. The space before it stays, so the
        // text ends in a blank.
        QCOMPARE(box->toPlainText(), QStringLiteral("ok and "));
        pastePlainText(box, QStringLiteral("\"quoted\" \u20ac5"));
        // The quotation marks become apostrophes in a paste as they do in typing, and the euro
        // sign can be stored.
        QCOMPARE(box->toPlainText(), QStringLiteral("ok and 'quoted' \u20ac5"));
    }

    void clearNoStartsAnEmptyWeekUnderAnEightCharacterName() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Monday text"));
        // Boxes 0 and 34 are the first and the last, so a Clear that stops short of the hidden
        // days would show. Friday's box takes text here without its page being shown.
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

        // The name is cut to its first 8 characters before the ending is added: "lessons2024"
        // becomes "lessons2".
        QCOMPARE(w_->session().documentFileName, QStringLiteral("lessons2.pln"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Quillory for lessons2.pln"));
        QCOMPARE(w_->session().plan().planTexts, QStringList(35));
        QCOMPARE(e_->textBox(34)->toPlainText(), QString());
        QCOMPARE(e_->periodButton(3)->text(), QStringLiteral("Period 4"));
        // After No the new empty week still counts as unsaved, and neither the old name nor its
        // edits have been written.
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
        QCOMPARE(w_->session().documentFileName, QStringLiteral("next.pln"));
        // After Yes the new week starts without unsaved changes, unlike after No.
        QVERIFY(!w_->session().hasUnsavedChanges());
        QCOMPARE(w_->session().plan().planTexts.at(0), QString());
    }

    void clearCancelChangesNothing() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Stays"));
        auto question = answerMessageBox(QMessageBox::Cancel);
        // No answer for a name prompt is arranged, because Cancel has to end the command at the
        // first question.
        e_->clearButton()->click();
        QVERIFY(question->seen);
        QCOMPARE(w_->session().plan().planTexts.at(0), QStringLiteral("Stays"));
        QCOMPARE(w_->session().documentFileName, QStringLiteral("week.pln"));
    }

    // Without a new name nothing is emptied: the week stays under its own name, and the next Save
    // writes it, not an empty week.
    void clearWithTheNameNotGivenChangesNothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("empty name") << false;
    }
    void clearWithTheNameNotGivenChangesNothing() {
        QFETCH(bool, cancel);
        // Each box gets a text of its own, so that a box emptied or mixed up with another is
        // noticed. The last one, "t34", is looked for in the saved file.
        for (int i = 0; i < LessonPlan::TextCount; ++i)
            QTest::keyClicks(e_->textBox(i), QStringLiteral("t%1").arg(i));
        answerMessageBox(QMessageBox::No);
        // The two rows differ only in whether the prompt is cancelled or accepted with nothing in
        // it. Both must count as no name.
        answerInputBox(QString(), cancel);
        e_->clearButton()->click();
        for (int i = 0; i < LessonPlan::TextCount; ++i) {
            QCOMPARE(e_->textBox(i)->toPlainText(), QStringLiteral("t%1").arg(i));
            QCOMPARE(w_->session().plan().planTexts.at(i), QStringLiteral("t%1").arg(i));
        }
        QCOMPARE(w_->session().documentFileName, QStringLiteral("week.pln"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Quillory for week.pln"));
        w_->commandSave();
        QVERIFY(fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).contains("\"t34\""));
    }

    void clearRefusesANameThatLeavesTheFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("../evil");
        QTest::newRow("slash") << QStringLiteral("sub/plan");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
    }
    void clearRefusesANameThatLeavesTheFolder() {
        QFETCH(QString, name);
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Stays"));
        // Both start as empty objects, so that a dialog that does not come up leads to a failed
        // check rather than a null pointer. The callbacks below replace them with the ones that
        // are really filled in.
        auto secondPrompt = std::make_shared<QString>();
        auto refusal = std::make_shared<SeenBox>();
        // The callbacks are nested in the order of the dialogs: the question is answered No, the
        // refused name brings a message, and OK on that message leads to the second prompt. They
        // capture local variables by reference, which holds because the click runs them all before
        // this function ends.
        answerMessageBox(QMessageBox::No, [&] {
            refusal = answerMessageBox(QMessageBox::Ok, [&] {
                // The prompt comes back for another name; this time it is cancelled.
                secondPrompt = answerInputBox(QString(), true);
            });
        });
        answerInputBox(name);
        e_->clearButton()->click();
        QVERIFY(refusal->seen);
        QCOMPARE(*secondPrompt, QStringLiteral("\n\n\n\nFILE NAME (8 characters max.)"));
        QVERIFY2(!refusal->text.isEmpty(), "the refusal says what is wrong");
        QCOMPARE(w_->session().plan().planTexts.at(0), QStringLiteral("Stays"));
        QCOMPARE(w_->session().documentFileName, QStringLiteral("week.pln"));
        // The parent of the test's folder is the shared temporary directory, where "../evil" would
        // have put its file.
        const QStringList left = QDir(QDir(folder_).filePath(QStringLiteral(".."))).entryList(QDir::Files);
        QVERIFY(!left.contains(QStringLiteral("evil.pln")));
    }

    void closeAfterTypingAsksAndSaves() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Closing"));
        auto question = answerMessageBox(QMessageBox::Yes);
        w_->commandClose();
        QVERIFY(question->seen);
        QCOMPARE(question->title, QStringLiteral("Plans"));
        QVERIFY(fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).contains("\"Closing\""));
        // The screen may go only once events have been processed, so the check is repeated for a
        // while. It asks the window and does not touch e_.
        QTRY_VERIFY(!editor(*w_));
        QVERIFY(w_->toolbarButton(2)->isEnabled());
    }

    // Any change a person makes to a box counts, so that Close asks before dropping it.
    void everyChangeMarksTheDocument_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"Delete key", "cut", "paste", "undo by key", "undo from the menu", "redo"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void everyChangeMarksTheDocument() {
        QFETCH(QString, how);
        PlanTextBox* box = e_->textBox(5);
        QTest::keyClicks(box, QStringLiteral("Fractions"));
        // Redo needs something undone. Undoing before the save makes the redo the only change
        // after it.
        if (how == u"redo")
            box->undo();
        w_->commandSave();
        QVERIFY(!w_->session().hasUnsavedChanges());

        // From the start, the Delete key has a character to remove and the paste goes in front of
        // "Fractions".
        box->moveCursor(QTextCursor::Start);
        if (how == u"Delete key") {
            QTest::keyClick(box, Qt::Key_Delete);
        } else if (how == u"cut") {
            box->selectAll();
            QTest::keySequence(box, QKeySequence::Cut);
        } else if (how == u"paste") {
            QApplication::clipboard()->setText(QStringLiteral("More "));
            QTest::keySequence(box, QKeySequence::Paste);
        } else if (how == u"undo by key") {
            QTest::keySequence(box, QKeySequence::Undo);
        } else if (how == u"undo from the menu") {
            box->undo(); // what the box's context menu item runs
        } else {
            QTest::keySequence(box, QKeySequence::Redo);
        }
        // Redo brings back exactly the typed text, so for that row an unchanged text is right. The
        // other rows must have altered it.
        QVERIFY(box->toPlainText() != QStringLiteral("Fractions") || how == u"redo");
        QCOMPARE(w_->session().plan().planTexts.at(5), box->planText());
        QVERIFY(w_->session().hasUnsavedChanges());

        auto question = answerMessageBox(QMessageBox::Cancel);
        w_->commandClose();
        QVERIFY(question->seen);
        // Cancel leaves the editor open.
        QVERIFY(editor(*w_));
    }

    void aTextSetByTheProgramIsNoChange() {
        replacePlan(w_->session(), [](LessonPlan& p) { p.planTexts[0] = QStringLiteral("From the file"); });
        e_->fillFromPlan();
        QCOMPARE(e_->textBox(0)->toPlainText(), QStringLiteral("From the file"));
        QVERIFY(!w_->session().hasUnsavedChanges());
    }

    // A failed save leaves the plan open with its edits; a later Save writes them.
    void closeYesWhoseSaveFailsKeepsThePlanOpen() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Keep"));
        // Without its folder the file cannot be written, which is how the save is made to fail.
        QVERIFY(QDir(folder_).removeRecursively());
        auto failure = std::make_shared<SeenBox>();
        // Two message boxes follow each other, the question and then the failure, so the second
        // answer is arranged from the callback of the first.
        answerMessageBox(QMessageBox::Yes, [&] { failure = answerMessageBox(QMessageBox::Ok); });
        w_->commandClose();
        QVERIFY(failure->seen);
        QVERIFY2(failure->text.startsWith(QStringLiteral("Unable to SAVE this file. ")),
                 qPrintable(failure->text));
        // It must be the same screen as before, not one opened anew, so that the edits in it
        // survive.
        QCOMPARE(editor(*w_), e_);
        QCOMPARE(w_->windowTitle(), QStringLiteral("Quillory for week.pln"));
        QCOMPARE(e_->textBox(0)->toPlainText(), QStringLiteral("Keep"));
        QVERIFY(w_->session().hasUnsavedChanges());
        QVERIFY(w_->fileItem(10)->isEnabled());

        QVERIFY(QDir().mkpath(folder_));
        // The folder was removed and made again, so the process has to enter it anew even though
        // the path is the same.
        QDir::setCurrent(folder_); // the new plan's folder is the current one
        w_->commandSave();
        QVERIFY(fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).contains("\"Keep\""));
        QVERIFY(!w_->session().hasUnsavedChanges());
    }

    void clearYesWhoseSaveFailsEmptiesNothing() {
        QTest::keyClicks(e_->textBox(0), QStringLiteral("Keep"));
        QVERIFY(QDir(folder_).removeRecursively());
        auto failure = std::make_shared<SeenBox>();
        answerMessageBox(QMessageBox::Yes, [&] { failure = answerMessageBox(QMessageBox::Ok); });
        // No name prompt is prepared: a failed save must stop Clear before it asks for the next
        // name.
        e_->clearButton()->click();
        QVERIFY(failure->seen);
        QCOMPARE(e_->textBox(0)->toPlainText(), QStringLiteral("Keep"));
        QCOMPARE(w_->session().plan().planTexts.at(0), QStringLiteral("Keep"));
        QCOMPARE(w_->session().documentFileName, QStringLiteral("week.pln"));
        QVERIFY(w_->session().hasUnsavedChanges());
    }

    // Every way in: a key press (an emoji of two UTF-16 units, a Greek letter), an input method, a paste.
    void charactersAFileCannotHoldStayOutAndAreNamed() {
        PlanTextBox* box = e_->textBox(9);
        // One code point, but two units in a QString. They have to be refused together, since half
        // of a pair is no character, and the message shows the pair whole.
        const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, emoji, Qt::NoModifier);
        QCOMPARE(box->toPlainText(), QString());
        QCOMPARE(w_->statusBar()->currentMessage(),
                 emoji + QStringLiteral(" cannot be stored in a Quillory file"));

        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("\u03c0"), Qt::NoModifier);
        QTest::keyClicks(box, QStringLiteral("r"));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("\u00b2"), Qt::NoModifier);
        // The superscript two can be stored and the Greek letter sent before it cannot, so being
        // outside ASCII is not what decides.
        QCOMPARE(box->toPlainText(), QStringLiteral("r\u00b2"));

        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\u0394"));
        QApplication::sendEvent(box, &composed);
        QCOMPARE(box->toPlainText(), QStringLiteral("r\u00b2"));
        QCOMPARE(w_->statusBar()->currentMessage(),
                 QStringLiteral("\u0394 cannot be stored in a Quillory file"));

        box->clear();
        pastePlainText(box, QStringLiteral("caf\u00e9 \u03c0"));
        QCOMPARE(box->toPlainText(), QStringLiteral("caf\u00e9 "));
        QCOMPARE(w_->statusBar()->currentMessage(),
                 QStringLiteral("\u03c0 cannot be stored in a Quillory file"));

        // Arranged only to catch a message that must not come. If the save did complain, the box
        // would be answered and the test would fail rather than hang.
        auto failure = answerMessageBox(QMessageBox::Ok);
        w_->commandSave();
        QVERIFY(!failure->seen);
        QVERIFY(!w_->session().hasUnsavedChanges());
        // The accented letter is one byte in the file, E9, and not the two bytes of UTF-8.
        QVERIFY(fileBytes(QDir(folder_).filePath(QStringLiteral("week.pln"))).contains("\"caf\xe9 \""));
    }

    // A text longer than its box gets a vertical scroll bar, and the bar takes nothing from the text's
    // width: the lines are those of a box 7335 twips wide without a bar, shown or not, so printouts keep
    // their line breaks.
    void aLongTextGetsAScrollBarAndKeepsItsLines() {
        PlanTextBox* box = e_->textBox(0);
        QScrollBar* bar = box->verticalScrollBar();
        QPlainTextEdit plain; // a plan box as it was before it had a bar
        plain.setFont(box->font());
        plain.setWordWrapMode(box->wordWrapMode());
        plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // 7335 twips are 7335 / 1440 of an inch, which makes 489 pixels at 96 pixels to the inch.
        plain.resize(Twips::toPixels(7335), box->height());
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));

        const QString twoLines = QStringLiteral("Fractions: halves and quarters with paper strips. Worksheet "
                                                "page 12, problems 1 to 10, then homework.");
        QTest::keyClicks(box, twoLines);
        plain.setPlainText(twoLines);
        // The text has no line break in it, so the second line comes from wrapping alone.
        QCOMPARE(shownLines(box).size(), 2);
        QCOMPARE(shownLines(box), shownLines(&plain));
        QVERIFY(!bar->isVisible());

        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("Quiz on Friday"));
        plain.setPlainText(box->toPlainText());
        QCOMPARE(shownLines(box).size(), 3);
        QVERIFY(bar->isVisible());
        QCOMPARE(shownLines(box), shownLines(&plain));
        // The bar starts to the right of the viewport's last column, so it stands beside the text
        // and does not cover it.
        QVERIFY(bar->mapTo(box, QPoint(0, 0)).x() > box->viewport()->geometry().right());
        QCOMPARE(bar->height(), box->viewport()->height());
        // Expanded, the box shows the three lines whole; back at its height it needs the bar again.
        QTest::mouseClick(e_->periodButton(0), Qt::LeftButton);
        QVERIFY(e_->isExpanded(0));
        QVERIFY(!bar->isVisible());
        QTest::mouseClick(e_->periodButton(0), Qt::LeftButton);
        QVERIFY(!e_->isExpanded(0));
        QVERIFY(bar->isVisible());
        QCOMPARE(shownLines(box), shownLines(&plain));
        // Backspace has to start from the end of the text, wherever the clicks on the button left
        // the cursor.
        box->moveCursor(QTextCursor::End);

        // Back to two lines, the bar goes.
        QTest::keyClick(box, Qt::Key_Backspace);
        // "Quiz on Friday" has 14 characters. With the Backspace above that makes 15, and the last
        // one takes out the line break before it.
        for (int n = 0; n < 14; ++n)
            QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->toPlainText(), twoLines);
        QVERIFY(!bar->isVisible());

        // A box on a day page not shown yet breaks its lines the same way.
        const QString longText = twoLines + u' ' + twoLines + QStringLiteral("\nRead chapter 3");
        e_->textBox(23)->setPlanText(longText);
        plain.setPlainText(longText);
        // Compared once while Thursday's page is still hidden and again after it is shown, since
        // showing the page must not change the breaks.
        QCOMPARE(shownLines(e_->textBox(23)), shownLines(&plain));
        e_->dayTabs()->setCurrentIndex(3);
        QVERIFY(e_->textBox(23)->verticalScrollBar()->isVisible());
        QCOMPARE(e_->textBox(23)->verticalScrollBar()->height(), e_->textBox(23)->viewport()->height());
        QCOMPARE(shownLines(e_->textBox(23)), shownLines(&plain));
    }

    // Out of editing, and when expanded, a box shows its text from the first line.
    void boxesShowTheirFirstLine() {
        PlanTextBox* box = e_->textBox(0);
        for (int line = 1; line <= 6; ++line) {
            QTest::keyClicks(box, QStringLiteral("line %1").arg(line));
            QTest::keyClick(box, Qt::Key_Return);
        }
        // The cursor is at the end after typing, so the box has scrolled down and the return to 0
        // below is a real change.
        QVERIFY(box->verticalScrollBar()->value() > 0);
        e_->textBox(1)->setFocus();
        // The scroll back may come a little after the focus has moved, so the check waits for it.
        QTRY_COMPARE(box->verticalScrollBar()->value(), 0);

        box->setFocus();
        box->moveCursor(QTextCursor::End);
        // Scrolled down again with the focus in the box, so that the return to the top below comes
        // from expanding it.
        QVERIFY(box->verticalScrollBar()->value() > 0);
        QTest::mouseClick(e_->periodButton(0), Qt::LeftButton);
        QVERIFY(e_->isExpanded(0));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }
};

// Makes the application object and runs the slots. The class is declared in a source file, so its
// generated moc code has to be included below it.
QTEST_MAIN(TestLessonEditor)
#include "tst_lessoneditor.moc"
