// No control clips its own text, and every window fits the screen: every screen and dialog is opened as a
// user opens it, on a class and a plan with the widest data their files allow (names of wide letters, as
// long as a file can hold them), and every visible label, button, text box, drop-down list, list item and
// frame caption must either show its whole text within its room or show it cut with "…" and the whole
// text as its tooltip. Every window lies wholly on the screen, frame included, and every control of a
// working screen lies inside the part of the main window's inner area that can be seen or scrolled to.

#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"
#include "core/records/delimitedreader.h"
#include "gui/app/mainwindow.h"
#include "gui/common/elidedbutton.h"
#include "gui/common/elidedcombobox.h"
#include "gui/common/elidedlabel.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/gradeentryscreen.h"
#include "gui/grades/nameentryscreen.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/platform/windowplacement.h"
#include "gui/platform/zoom.h"
#include "gui/screensize.h"
#include "testutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

const QChar Ellipsis(0x2026);

QString wide(int length) {
    return QString(length, u'W');
}

// The longest student name a class file can hold, in the widest letter.
QString longestName(int s) {
    return QString::number(s) + wide(DelimitedReader::MaxTextLength - 2);
}

QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Types text into the box as a user would and moves the focus on, so the box is no longer being edited.
void typeInto(QWidget* window, const QString& box, const QString& text, const QString& next) {
    auto* edit = window->findChild<QLineEdit*>(box);
    if (!edit)
        return;
    edit->setFocus();
    edit->clear();
    // The first letters typed, the rest pasted: typing thousands of letters one by one takes long.
    QTest::keyClicks(edit, text.left(3));
    edit->insert(text.mid(3));
    if (auto* other = window->findChild<QWidget*>(next))
        other->setFocus();
    else
        edit->clearFocus();
}

// What a control shows of text in width pixels: the problem found, or an empty text when it is fine.
QString judge(const QString& name, const QFontMetrics& metrics, const QString& text, const QString& shown,
              int width, const QString& tip, bool mnemonic = false) {
    const int flags = Qt::TextSingleLine | (mnemonic ? Qt::TextShowMnemonic : 0);
    const int shownWidth = metrics.size(flags, shown).width();
    if (shownWidth > width)
        return QStringLiteral("%1 clips \"%2\" (%3 > %4 px)")
            .arg(name, shown.left(40))
            .arg(shownWidth)
            .arg(width);
    if (shown != text) {
        QString whole = text;
        if (mnemonic)
            whole.replace(QStringLiteral("&&"), QString(QChar(0))).remove(u'&').replace(QChar(0), u'&');
        if (!shown.contains(Ellipsis) || tip != whole)
            return QStringLiteral("%1 cuts \"%2\" without \"…\" and the whole text as tooltip")
                .arg(name, text.left(40));
    }
    return {};
}

QString describe(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

QStringList labelProblems(QLabel* label) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return {};
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap() || label->text().contains(u'\n')) {
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        if (needed.height() > room.height() || needed.width() > room.width())
            return {describe(label) + QStringLiteral(" clips its text of several lines")};
        return {};
    }
    auto* elided = qobject_cast<ElidedLabel*>(label);
    const QString shown = elided ? elided->displayedText() : label->text();
    const QString problem = judge(describe(label), label->fontMetrics(), label->text(), shown, room.width(),
                                  label->toolTip(), label->buddy() != nullptr);
    return problem.isEmpty() ? QStringList() : QStringList{problem};
}

QStringList buttonProblems(QAbstractButton* button) {
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton*>(button))
        return {};
    int width = button->style()->subElementRect(element, &option, button).width();
    if (element != QStyle::SE_PushButtonContents)
        width = button->width() - button->style()->subElementRect(element, &option, button).left();
    auto* elided = qobject_cast<ElidedButton*>(button);
    const QString shown = elided ? elided->displayedText() : button->text();
    const QString problem =
        judge(describe(button), button->fontMetrics(), button->text(), shown, width, button->toolTip(), true);
    return problem.isEmpty() ? QStringList() : QStringList{problem};
}

QStringList lineEditProblems(QLineEdit* edit) {
    if (edit->hasFocus() || edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? 1 : 0;
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 1, -2, -1);
    auto* elided = qobject_cast<ElidedLineEdit*>(edit);
    const QString shown = elided ? elided->displayedText() : edit->text();
    const QString problem =
        judge(describe(edit), edit->fontMetrics(), edit->text(), shown, room.width(), edit->toolTip());
    return problem.isEmpty() ? QStringList() : QStringList{problem};
}

QStringList comboProblems(QComboBox* combo) {
    if (combo->currentText().isEmpty())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const int width = combo->style()
                          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                          .width() -
                      2;
    auto* elided = qobject_cast<ElidedComboBox*>(combo);
    const QString shown = elided ? elided->displayedText() : combo->currentText();
    const QString problem =
        judge(describe(combo), combo->fontMetrics(), combo->currentText(), shown, width, combo->toolTip());
    return problem.isEmpty() ? QStringList() : QStringList{problem};
}

QStringList listProblems(QListWidget* list) {
    QStringList problems;
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const int width = list->visualItemRect(item).width() - 2 * 3; // the item's text margins
        if (metrics.horizontalAdvance(item->text()) > width && item->toolTip() != item->text())
            problems << describe(list) +
                            QStringLiteral(" cuts item %1 without the whole text as tooltip").arg(i);
    }
    return problems;
}

QStringList headerProblems(QHeaderView* header) {
    QStringList problems;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        const QString tip = header->model()->headerData(i, header->orientation(), Qt::ToolTipRole).toString();
        const int width = header->sectionSize(i) - 2 * margin;
        if (header->fontMetrics().horizontalAdvance(text) > width && tip != text)
            problems << describe(header) + QStringLiteral(" clips section %1").arg(i);
    }
    return problems;
}

QStringList groupBoxProblems(QGroupBox* box) {
    // The title stands inside the frame, after the frame's corner.
    const int needed = box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width() + 2 * 8;
    if (box->title().isEmpty() || needed <= box->width())
        return {};
    return {describe(box) + QStringLiteral(" clips its title")};
}

// Every problem of the visible controls of window.
QStringList problemsIn(QWidget* window) {
    QStringList problems;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            problems << labelProblems(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            problems << buttonProblems(button);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            problems << lineEditProblems(edit);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            problems << comboProblems(combo);
        else if (auto* list = qobject_cast<QListWidget*>(w))
            problems << listProblems(list);
        else if (auto* header = qobject_cast<QHeaderView*>(w))
            problems << headerProblems(header);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            problems << groupBoxProblems(box);
    }
    return problems;
}

// Where the window lies beyond the available area of its screen, frame included.
QStringList offScreen(QWidget* window) {
    const QRect area = WindowPlacement::availableArea(window);
    if (area.contains(window->windowHandle()->frameGeometry()))
        return {};
    return {QStringLiteral("%1 lies off the screen: %2,%3 %4 x %5 with its frame, the screen's area %6 x %7")
                .arg(describe(window))
                .arg(window->windowHandle()->frameGeometry().x())
                .arg(window->windowHandle()->frameGeometry().y())
                .arg(window->windowHandle()->frameGeometry().width())
                .arg(window->windowHandle()->frameGeometry().height())
                .arg(area.width())
                .arg(area.height())};
}

// Whether w lies inside a scroll area of its own within screen (a grid's cells, a list's rows): those
// scroll by themselves.
bool scrollsOnItsOwn(const QWidget* w, const QWidget* screen) {
    for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// Every visible control of the working screen that lies outside the part of the inner area that can be
// seen or scrolled to, or is cut by the control it lies in; and scrolling where the window could still grow.
QStringList unreachableIn(ScreenHost& host, QWidget* screen) {
    QStringList problems;
    QWidget* canvas = host.canvas();
    QScrollBar* across = host.horizontalScrollBar();
    QScrollBar* down = host.verticalScrollBar();
    const QRect reachable(QPoint(0, 0), host.viewport()->size() + QSize(across->maximum(), down->maximum()));
    for (QScrollBar* bar : {across, down})
        if (bar->maximum() > 0 && !bar->isVisible())
            problems << QStringLiteral("the inner area scrolls with its scroll bar hidden");
    const QSize largest = WindowPlacement::largestSize(host.window());
    if ((across->maximum() > 0 && host.window()->width() < largest.width()) ||
        (down->maximum() > 0 && host.window()->height() < largest.height()))
        problems << QStringLiteral("the inner area scrolls while the window could still grow");
    QList<QWidget*> controls = screen->findChildren<QWidget*>();
    controls.prepend(screen);
    for (QWidget* control : controls) {
        if (!control->isVisible() || control->size().isEmpty() || scrollsOnItsOwn(control, screen))
            continue;
        const QRect place(control->mapTo(canvas, QPoint(0, 0)), control->size());
        if (!reachable.contains(place)) {
            problems << QStringLiteral(
                            "%1 at %2,%3 %4 x %5 lies beyond the %6 x %7 that can be seen or scrolled to")
                            .arg(describe(control))
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height())
                            .arg(reachable.width())
                            .arg(reachable.height());
            continue;
        }
        // A plain container (a day's page) may lie partly outside its own parent; what it holds may not.
        if (control->metaObject() == &QWidget::staticMetaObject)
            continue;
        for (QWidget* p = control->parentWidget(); p && p != canvas; p = p->parentWidget())
            if (!QRect(p->mapTo(canvas, QPoint(0, 0)), p->size()).contains(place)) {
                problems << describe(control) + QStringLiteral(" is cut by ") + describe(p);
                break;
            }
    }
    return problems;
}

// Every window the test opens, by its name.
const char* const AllWindows[] = {"form7",      "frmlistbox", "frmgradentry", "listform",   "form3",
                                  "addstudent", "Form4",      "Reportfrm",    "Form1",      "form12",
                                  "form2",      "Form5",      "Form8",        "HelpViewer", "frmdelete"};

// The screen the tests run on unless they choose another: a common monitor, on which every window fits
// at every zoom the text test uses.
const QSize Monitor(1920, 1200);

} // namespace

class TestTextFits : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString classPath_;
    QString planPath_;
    QString deepFolder_;

    // Opens the window called name with the widest data, as a user gets to it; returns it, or nullptr.
    QWidget* openWindow(MainWindow& w, const QString& name) {
        if (name == u"form7") {
            w.commandStartupForm();
            return shownWindow(name);
        }
        if (name == u"Form8") {
            w.commandAbout();
            return shownWindow(name);
        }
        if (name == u"HelpViewer") {
            w.commandHelpSearch();
            return shownWindow(name);
        }
        if (name == u"frmdelete") {
            // The dialog starts on the current folder: one that holds a class file, a plan and a folder
            // with the longest names, inside a folder whose path is wider than the dialog.
            QDir::setCurrent(deepFolder_);
            w.commandDelete();
            QWidget* dialog = shownWindow(name);
            auto* files = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("File1")) : nullptr;
            auto* folders = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("Dir1")) : nullptr;
            if (!files || files->count() != 2 || !folders ||
                folders->findItems(wide(60), Qt::MatchContains).isEmpty())
                return nullptr;
            // A file chosen: the label under the lists shows its whole path.
            files->setCurrentRow(0);
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualItemRect(files->item(0)).center());
            return dialog;
        }
        if (name == u"form3" || name == u"listform") {
            w.commandGradesMode();
            w.commandNew();
            QWidget* dialog = shownWindow(QStringLiteral("form3"));
            if (!dialog || name == u"form3") {
                typeInto(dialog, QStringLiteral("Text1"), wide(15), QStringLiteral("Command1"));
                return dialog;
            }
            TestUtil::answerFileDialog(dir_.filePath(wide(8) + QStringLiteral(".grd")));
            dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            auto* screen = w.screens().find<NameEntryScreen>();
            if (!screen)
                return nullptr;
            for (int s = 0; s < 2; ++s) {
                typeInto(screen, QStringLiteral("txtname"), longestName(s), QStringLiteral("cmdadd"));
                screen->findChild<QPushButton*>(QStringLiteral("cmdadd"))->click();
            }
            typeInto(screen, QStringLiteral("txtname"), longestName(3), QStringLiteral("cmdendenter"));
            return screen;
        }
        if (name == u"Form1" || name == u"form12" || name == u"form2" || name == u"Form5") {
            w.commandLessonsMode();
            if (name == u"Form1" || name == u"form12") {
                w.commandNew();
                QWidget* dialog = shownWindow(QStringLiteral("Form1"));
                if (!dialog || name == u"Form1") {
                    typeInto(dialog, QStringLiteral("Text1"), wide(15), QStringLiteral("Command1"));
                    return dialog;
                }
                dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(wide(8));
                dialog->findChild<QRadioButton*>(QStringLiteral("optcustom"))->click();
                dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                QWidget* custom = shownWindow(name);
                typeInto(custom, QStringLiteral("Text1"), wide(LessonPlan::MaxPeriodNameLength),
                         QStringLiteral("Command1"));
                return custom;
            }
            w.openFromCommandLine(planPath_);
            auto* editor = w.screens().find<LessonEditorScreen>();
            if (!editor || name == u"form2")
                return editor;
            editor->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
            w.commandPrint();
            QWidget* dialog = shownWindow(name);
            if (dialog)
                dialog->findChild<QRadioButton*>(QStringLiteral("optday"))->click();
            return dialog;
        }
        w.openFromCommandLine(classPath_);
        if (w.session().book().studentCount <= 0)
            return nullptr;
        if (name == u"frmlistbox")
            return w.screens().active();
        if (name == u"frmgradentry") {
            QTest::mouseClick(w.gradeTabs().caption(GradeTabStrip::GradeEntry), Qt::LeftButton);
            auto* screen = w.screens().find<GradeEntryScreen>();
            if (!screen)
                return nullptr;
            auto* quantity = screen->findChild<QLineEdit*>(QStringLiteral("Text_1"));
            QTest::mouseClick(quantity, Qt::LeftButton);
            quantity->selectAll();
            QTest::keyClicks(quantity, QStringLiteral("1"));
            screen->findChild<QPushButton*>(QStringLiteral("cmdselectready"))->click();
            return screen;
        }
        if (name == u"addstudent") {
            w.commandAddStudent();
            QWidget* dialog = shownWindow(name);
            typeInto(dialog, QStringLiteral("Text1"), longestName(9), QStringLiteral("Command1"));
            return dialog;
        }
        if (name == u"Form4") {
            w.commandPrint();
            QWidget* dialog = shownWindow(name);
            if (dialog)
                dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
            return dialog;
        }
        if (name == u"Reportfrm") {
            QTest::mouseClick(w.gradeTabs().caption(GradeTabStrip::GradeReport), Qt::LeftButton);
            QWidget* screen = w.screens().active();
            if (auto* list = screen ? screen->findChild<QComboBox*>(QStringLiteral("stucombo")) : nullptr) {
                list->setCurrentIndex(1);
                emit list->activated(1);
                screen->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
            }
            return screen;
        }
        return nullptr;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(ScreenSize::set(Monitor));
        // A profile of values wider than any box they are shown in.
        QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
        settings.beginGroup(QStringLiteral("User"));
        for (const char* key : {"school", "teacher", "grade level", "subject"})
            settings.setValue(QString::fromLatin1(key), wide(60));
        settings.sync();

        Gradebook book;
        book.giveFullShape();
        book.studentCount = 3;
        for (int s = 0; s < book.studentCount; ++s)
            book.studentNames[s] = longestName(s);
        for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
            book.weights[c] = ValueCell(c == 1 ? 100 : 0);
            book.gradeCounts[c] = ValueCell(0);
        }
        QByteArray bytes;
        QString error;
        QVERIFY(writeGradeRecords(book, bytes, error));
        classPath_ = dir_.filePath(wide(15) + QStringLiteral(".grd"));
        QFile classFile(classPath_);
        QVERIFY(classFile.open(QIODevice::WriteOnly) && classFile.write(bytes) == bytes.size());
        classFile.close();

        LessonPlan plan;
        plan.makeBlank();
        for (int p = 0; p < LessonPlan::PeriodCount; ++p)
            plan.periodNames[p] = wide(LessonPlan::MaxPeriodNameLength);
        bytes.clear();
        QVERIFY(writeLessonRecords(plan, bytes, error));
        planPath_ = dir_.filePath(wide(8) + QStringLiteral(".pln"));
        QFile planFile(planPath_);
        QVERIFY(planFile.open(QIODevice::WriteOnly) && planFile.write(bytes) == bytes.size());

        // A folder deep enough for a path wider than any dialog, holding long-named files and a folder.
        deepFolder_ = dir_.path();
        for (int level = 0; level < 4; ++level)
            deepFolder_ += QLatin1Char('/') + wide(30);
        QVERIFY(QDir().mkpath(deepFolder_ + QLatin1Char('/') + wide(60)));
        for (const QString& path : {classPath_, planPath_})
            QVERIFY(QFile::copy(path, deepFolder_ + QLatin1Char('/') + wide(60) + QLatin1Char('.') +
                                          QFileInfo(path).suffix()));
    }

    void cleanup() {
        Zoom::change(Zoom::Minimum);
        ScreenSize::set(Monitor);
    }

    void everyControlShowsItsWholeTextOrElidesIt_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("zoom");
        // What fits at 100 % fits at every zoom, as long as the text is measured as the window is drawn.
        for (int zoom : {100, 200})
            for (const char* name : AllWindows)
                QTest::addRow("%s at %d %%", name, zoom) << QString::fromLatin1(name) << zoom;
    }
    void everyControlShowsItsWholeTextOrElidesIt() {
        QFETCH(QString, window);
        QFETCH(int, zoom);
        Zoom::change(zoom);
        auto w = std::make_unique<MainWindow>();
        w->show();
        QWidget* opened = openWindow(*w, window);
        QVERIFY2(opened, qPrintable(window));
        QCOMPARE(opened->objectName(), window);
        QApplication::processEvents();
        // The main window too: its tab strip and captions change with the screen shown.
        QStringList problems = problemsIn(w.get());
        if (opened->window() != w.get())
            problems << problemsIn(opened);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        w->session().markSaved();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible() && qobject_cast<QDialog*>(top))
                top->close();
    }

    // Every window opens wholly on the screen, frame included, whatever the zoom and the screen. A working
    // screen makes the main window grow until it is seen whole, as far as the screen allows; beyond that
    // the inner area scrolls, and every control of the screen can be seen or scrolled to.
    void everyWindowFitsTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("screen");
        const std::pair<int, QSize> settings[] = {
            {100, QSize(1366, 900)}, {175, QSize(1366, 900)}, {200, QSize(1366, 900)}, {200, Monitor}};
        for (const auto& [zoom, screen] : settings)
            for (const char* name : AllWindows)
                QTest::addRow("%s at %d %% on %d x %d", name, zoom, screen.width(), screen.height())
                    << QString::fromLatin1(name) << zoom << screen;
    }
    void everyWindowFitsTheScreen() {
        QFETCH(QString, window);
        QFETCH(int, zoom);
        QFETCH(QSize, screen);
        QVERIFY(ScreenSize::set(screen));
        Zoom::change(zoom);
        auto w = std::make_unique<MainWindow>();
        w->show();
        QWidget* opened = openWindow(*w, window);
        QVERIFY2(opened, qPrintable(window));
        QApplication::processEvents();
        QStringList problems = offScreen(w.get());
        if (opened->window() != w.get())
            problems << offScreen(opened->window());
        else
            problems << unreachableIn(w->screens(), opened);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        w->session().markSaved();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible() && qobject_cast<QDialog*>(top))
                top->close();
    }

    // A working screen covers the one under it: nothing of the Edit Grid shows beside the narrower Grade
    // Entry screen, and the Edit Grid is whole again once Grade Entry closes.
    void workingScreenCoversTheOneBelow() {
        MainWindow w;
        w.openFromCommandLine(classPath_);
        QTest::mouseClick(w.gradeTabs().caption(GradeTabStrip::GradeEntry), Qt::LeftButton);
        QWidget* entry = w.screens().find<GradeEntryScreen>();
        QVERIFY(entry);
        auto* grid = w.screens().find<EditGridScreen>();
        QVERIFY(grid);
        QVERIFY(grid->width() > entry->width());
        QCoreApplication::processEvents();
        QVERIFY(!grid->isVisible());
        // The inner area beside Grade Entry is the plain background, as wide as the Edit Grid was.
        const QImage picture = w.screens().viewport()->grab().toImage();
        QCOMPARE(picture.size(), w.screens().viewport()->size());
        QVERIFY(picture.width() >= grid->width());
        const QColor background = w.screens().canvas()->palette().color(QPalette::Window);
        int stray = 0;
        for (int y = 0; y < std::min(picture.height(), grid->height()); ++y)
            for (int x = entry->width(); x < grid->width(); ++x)
                stray += picture.pixelColor(x, y) != background;
        QCOMPARE(stray, 0);

        entry->findChild<QPushButton*>(QStringLiteral("cmdexitgradentry"))->click();
        QVERIFY(grid->isVisible());
        QCOMPARE(w.screens().active(), grid);
        w.session().markSaved();
    }

    // Where the inner area scrolls, a control reached by the keyboard is scrolled into view.
    void focusedControlIsScrolledIntoView() {
        QVERIFY(ScreenSize::set(QSize(1366, 900)));
        Zoom::change(200);
        MainWindow w;
        QWidget* report = openWindow(w, QStringLiteral("Reportfrm"));
        QVERIFY(report);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ScreenHost& area = w.screens();
        QVERIFY(area.verticalScrollBar()->maximum() > 0);
        QCOMPARE(area.verticalScrollBar()->value(), 0);
        auto* close = report->findChild<QPushButton*>(QStringLiteral("cmdexit"));
        close->setFocus(Qt::TabFocusReason);
        QVERIFY(area.verticalScrollBar()->value() > 0);
        const QRect seen(-area.canvas()->pos(), area.viewport()->size());
        QVERIFY(seen.contains(QRect(close->mapTo(area.canvas(), QPoint(0, 0)), close->size())));
    }

    // The classes that cut a text keep the whole text for the code that reads it, and follow resizes.
    void elidedControlsKeepTheWholeText() {
        QWidget parent;
        parent.resize(300, 200);
        parent.show();
        auto* label = new ElidedLabel(wide(40), &parent);
        label->show();
        label->resize(60, 20);
        QCOMPARE(label->text(), wide(40));
        QVERIFY(label->displayedText().endsWith(Ellipsis));
        QCOMPARE(label->toolTip(), wide(40));
        label->resize(2000, 20);
        QCOMPARE(label->displayedText(), wide(40));
        QVERIFY(label->toolTip().isEmpty());

        auto* button = new ElidedButton(&parent);
        button->show();
        button->setText(QStringLiteral("A&&B") + wide(20));
        button->resize(60, 28);
        QCOMPARE(button->text(), QStringLiteral("A&&B") + wide(20));
        QVERIFY(button->displayedText().endsWith(Ellipsis));
        QCOMPARE(button->toolTip(), QStringLiteral("A&B") + wide(20));

        auto* combo = new ElidedComboBox(&parent);
        combo->show();
        combo->resize(80, 24);
        combo->addItems({QStringLiteral("Al"), wide(30)});
        QVERIFY(combo->toolTip().isEmpty());
        combo->setCurrentIndex(1);
        QCOMPARE(combo->currentText(), wide(30));
        QVERIFY(combo->displayedText().endsWith(Ellipsis));
        QCOMPARE(combo->toolTip(), wide(30));

        auto* edit = new ElidedLineEdit(&parent);
        edit->show();
        edit->resize(80, 24);
        edit->setText(wide(30));
        QCOMPARE(edit->text(), wide(30));
        QVERIFY(edit->displayedText().endsWith(Ellipsis));
        QCOMPARE(edit->toolTip(), wide(30));
        edit->setText(QStringLiteral("Al"));
        QVERIFY(edit->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
