// The grades screens used by keyboard alone, with a screen reader and on dark and high-contrast desktops:
// what the grids' cells and the controls are called, a failing average said in words and not by colour
// alone, colours readable on every palette, typing on a grid cell, the focus on opening and Tab order.
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/readablecolour.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/gradeentryscreen.h"
#include "gui/grades/gradegrid.h"
#include "gui/grades/spinbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <memory>

#include "fixtures.h"
#include "gui/accessibilityon.h"
#include "testutil.h"

namespace {

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);

QPalette lightPalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QPalette darkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42), text(Qt::white);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

QPalette highContrastPalette() {
    QPalette p(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::black,
               Qt::black);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

QPalette namedPalette(const QString& name) {
    if (name == u"dark")
        return darkPalette();
    if (name == u"high contrast")
        return highContrastPalette();
    return lightPalette();
}

QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// The background a label's text stands on: the window colour of the screen it lies on.
QColor background(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The name of the label a control is labelled by, as the desktop's accessibility bridge reports it.
QString labelledBy(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        return {};
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
}

// The accessible name a screen reader gets for a cell of a grid.
QString cellName(GradeGrid* grid, int row, int column) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    if (!face || !face->tableInterface())
        return QStringLiteral("<no table>");
    QAccessibleInterface* cell = face->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

void setStoredFailLimit(const QString& limit) {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    settings.setValue(QStringLiteral("fail limit"), limit);
    settings.sync();
}

// The main window with a copy of the Edit Grid fixture class opened through the Open command.
struct OpenClass {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w;
    EditGridScreen* screen = nullptr;

    bool open() {
        const QString path = dir.filePath(QStringLiteral("editgrid-class.grd"));
        if (!QFile::copy(Fixtures::fixture(QStringLiteral("editgrid-class.grd")), path))
            return false;
        w = std::make_unique<MainWindow>();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return false;
        w->commandGradesMode();
        TestUtil::answerFileDialog(path);
        w->commandOpen();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return false;
        screen = w->screens().find<EditGridScreen>();
        return screen != nullptr;
    }

    template <class T> T* get(const QString& name) const { return TestUtil::child<T>(screen, name); }
    GradeGrid* grid(const QString& name) const { return get<GradeGrid>(name); }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    QLineEdit* box() const { return get<QLineEdit>(QStringLiteral("txtweight")); }
    void showStudent(int student) const {
        get<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(student);
    }
    QString studentName(int student) const { return w->session().book().studentNames.value(student); }

    GradeEntryScreen* openGradeEntry() const {
        QTest::mouseClick(w->gradeTabs().caption(GradeTabStrip::GradeEntry), Qt::LeftButton);
        return w->screens().find<GradeEntryScreen>();
    }
};

// The object names Tab reaches from the focused widget, count steps.
QStringList tabChain(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return names;
}

// The table changes screen readers are told of while one is alive.
struct TableChanges {
    struct Change {
        QObject* table;
        QAccessibleTableModelChangeEvent::ModelChangeType type;
        QRect cells; // columns across, rows down
    };
    static inline QList<Change> seen;
    static void record(QAccessibleEvent* event) {
        if (event->type() != QAccessible::TableModelChanged)
            return;
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        seen.append({event->object(), change->modelChangeType(),
                     QRect(QPoint(change->firstColumn(), change->firstRow()),
                           QPoint(change->lastColumn(), change->lastRow()))});
    }
    TableChanges() { seen.clear(); }
    AccessibilityOn on{&TableChanges::record};
    QList<Change> of(QObject* table) const {
        QList<Change> changes;
        for (const Change& change : seen)
            if (change.table == table)
                changes.append(change);
        return changes;
    }
};

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestGradesAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }
    void init() { setStoredFailLimit(QString()); }
    void cleanup() { QApplication::setPalette(lightPalette()); }

    void gridCellsSayWhatTheyHold_data();
    void gridCellsSayWhatTheyHold();
    void anotherStudentIsRedrawnAndRetold();
    void controlsNamedByTheirLabels_data();
    void controlsNamedByTheirLabels();
    void quantityBoxesNamedByCategory();
    void failingAverageSaysSoInWords_data();
    void failingAverageSaysSoInWords();
    void steppingTheLimitRetellsTheAverage();
    void averageColoursReadOnEveryPalette_data();
    void averageColoursReadOnEveryPalette();
    void coloursFollowAPaletteChange();
    void typingOnACellStartsItsEdit_data();
    void typingOnACellStartsItsEdit();
    void editGridOpensOnItsFirstControl();
    void gradeEntryOpensOnItsFirstQuantity();
    void tabFollowsReadingOrder();
};

void TestGradesAccessibility::gridCellsSayWhatTheyHold_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("student");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("said"); // %1 stands for the student's name
    // clang-format off
    QTest::newRow("a grade")             << "grdscores"  << 0 << 1 << 0 << "Homework grade 1 for %1: 90";
    QTest::newRow("third grade")         << "grdscores"  << 0 << 1 << 2 << "Homework grade 3 for %1: 93";
    QTest::newRow("an x grade")          << "grdscores"  << 0 << 2 << 1 << "Quiz grade 2 for %1: x";
    QTest::newRow("not given yet")       << "grdscores"  << 0 << 1 << 3 << "Homework grade 4 for %1: empty";
    QTest::newRow("another student")     << "grdscores"  << 1 << 2 << 1 << "Quiz grade 2 for %1: " ;
    QTest::newRow("a grade heading")     << "grdscores"  << 0 << 0 << 4 << "Grade 5";
    QTest::newRow("a weight")            << "grdweight"  << 0 << 2 << 0 << "Quiz weight: 30";
    QTest::newRow("a zero weight")       << "grdweight"  << 1 << 4 << 0 << "3 Week Test weight: 0";
    QTest::newRow("a category average")  << "grdaverage" << 0 << 1 << 0 << "Homework average: 87.66";
    // clang-format on
}

void TestGradesAccessibility::gridCellsSayWhatTheyHold() {
    QFETCH(QString, grid);
    QFETCH(int, student);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, said);
    OpenClass s;
    QVERIFY(s.open());
    s.showStudent(student);
    GradeGrid* g = s.grid(grid);
    QString expected = said.arg(s.studentName(student));
    if (expected.endsWith(u' ')) // the cell's own text ends the name, whatever it is
        expected += g->cellText(row, column);
    QCOMPARE(cellName(g, row, column), expected);
    QCOMPARE(g->cellName(row, column), expected);
    // The cell's shown text stays the value alone.
    QVERIFY(expected.endsWith(g->cellText(row, column)));
}

// Showing another student changes hundreds of cells: each grid is drawn again, and a screen reader is told
// once that its cells changed, not once for each cell.
void TestGradesAccessibility::anotherStudentIsRedrawnAndRetold() {
    OpenClass s;
    QVERIFY(s.open());
    GradeGrid* grades = s.grid(QStringLiteral("grdscores"));
    GradeGrid* averages = s.grid(QStringLiteral("grdaverage"));
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    QCoreApplication::processEvents();
    PaintCounter gradePaints(grades->viewport());
    PaintCounter averagePaints(averages->viewport());
    const QString before = grades->cellText(1, 0);
    TableChanges changes;
    s.showStudent(1);
    QVERIFY(grades->cellText(1, 0) != before);
    QTRY_VERIFY(gradePaints.paints > 0);
    QTRY_VERIFY(averagePaints.paints > 0);
    for (GradeGrid* grid : {grades, averages}) {
        const auto told = changes.of(grid);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.constFirst().type, QAccessibleTableModelChangeEvent::DataChanged);
        QCOMPARE(told.constFirst().cells, QRect(0, 0, grid->columnCount(), grid->rowCount()));
    }
}

void TestGradesAccessibility::controlsNamedByTheirLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("student list") << "Combo1"
                                  << "Student List";
    QTest::newRow("edit box") << "txtweight"
                              << "Edit Box";
    QTest::newRow("failing limit") << "spnfail"
                                   << "Failing limit";
    QTest::newRow("weights") << "grdweight"
                             << "Category weights";
    QTest::newRow("grades") << "grdscores"
                            << "Grades";
    QTest::newRow("averages") << "grdaverage"
                              << "Category averages";
    QTest::newRow("next") << "cmdnextstudent"
                          << "Next";
}

void TestGradesAccessibility::controlsNamedByTheirLabels() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    OpenClass s;
    QVERIFY(s.open());
    QWidget* widget = s.get<QWidget>(control);
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo) {
        QCOMPARE(accessibleName(widget), name);
        return;
    }
    // A combo box is named by its label whatever it shows. Qt on Linux gives a combo box its shown value as
    // its name and leaves the name to the label relation, which screen readers follow.
    for (int student : {0, 1}) {
        combo->setCurrentIndex(student);
        QCOMPARE(labelledBy(widget), name);
        QCOMPARE(widget->accessibleName(), name);
    }
}

void TestGradesAccessibility::quantityBoxesNamedByCategory() {
    OpenClass s;
    QVERIFY(s.open());
    GradeEntryScreen* entry = s.openGradeEntry();
    QVERIFY(entry);
    for (int c = 1; c <= Gradebook::CategoryCount; ++c) {
        auto* box = TestUtil::child<QLineEdit>(entry, QStringLiteral("Text_%1").arg(c));
        auto* label = TestUtil::child<QLabel>(entry, QStringLiteral("Label_%1").arg(c));
        QCOMPARE(accessibleName(box), label->text() + QStringLiteral(" quantity"));
        QCOMPARE(label->buddy(), box);
    }
    QCOMPARE(accessibleName(TestUtil::child<QLineEdit>(entry, QStringLiteral("txtgrade"))),
             QStringLiteral("Grade"));
}

void TestGradesAccessibility::failingAverageSaysSoInWords_data() {
    QTest::addColumn<int>("student");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QString>("limit");
    QTest::newRow("passing") << 0 << false << "70";
    QTest::newRow("failing") << 1 << true << "70";
    QTest::newRow("failing at another limit") << 1 << true << "75.5";
    QTest::newRow("top mark") << 2 << false << "70";
}

void TestGradesAccessibility::failingAverageSaysSoInWords() {
    QFETCH(int, student);
    QFETCH(bool, failing);
    QFETCH(QString, limit);
    setStoredFailLimit(limit);
    OpenClass s;
    QVERIFY(s.open());
    s.showStudent(student);
    QLabel* average = s.label(QStringLiteral("lblgrandave"));
    QLabel* mark = s.label(QStringLiteral("lblfailmark"));
    const QString words = QStringLiteral("below the failing limit of ") + limit;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(average);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Grand Average: ") + average->text());
    if (failing)
        QCOMPARE(face->text(QAccessible::Description), words);
    else
        QVERIFY(!face->text(QAccessible::Description).contains(QStringLiteral("failing limit")));
    QCOMPARE(average->toolTip().contains(words), failing);
    QCOMPARE(mark->isVisible(), failing);
    if (failing) {
        QVERIFY(mark->text().contains(QStringLiteral("below ") + limit));
        QVERIFY(ReadableColour::contrast(textColour(mark), background(mark)) >=
                ReadableColour::MinimumContrast);
    }
    // The value itself stays a number: the printouts and the breakdown take it as it is.
    bool number = false;
    average->text().toDouble(&number);
    QVERIFY(number);
}

// A limit stepped below the average takes the mark away at once, and stepped above it brings it back.
void TestGradesAccessibility::steppingTheLimitRetellsTheAverage() {
    setStoredFailLimit(QStringLiteral("69.7"));
    OpenClass s;
    QVERIFY(s.open());
    s.showStudent(1); // 69.65
    QLabel* mark = s.label(QStringLiteral("lblfailmark"));
    QLabel* average = s.label(QStringLiteral("lblgrandave"));
    QVERIFY(mark->isVisible());
    auto* spin = s.get<SpinButton>(QStringLiteral("spnfail"));
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Down);
    QVERIFY(!mark->isVisible());
    QVERIFY(average->accessibleDescription().isEmpty());
    QCOMPARE(textColour(average), ReadableColour::on(Navy, background(average)));
    // A screen reader knows the control as a spin box at the limit, and can step it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Failing limit"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("69.6"));
    QVERIFY(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(s.label(QStringLiteral("lblfail"))->text(), QStringLiteral("69.7"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("69.7"));
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QVERIFY(mark->isVisible());
    QCOMPARE(average->accessibleDescription(), QStringLiteral("below the failing limit of 69.8"));
    QCOMPARE(textColour(average), ReadableColour::on(Red, background(average)));
}

void TestGradesAccessibility::averageColoursReadOnEveryPalette_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("student");
    QTest::addColumn<QColor>("wanted");
    for (const char* palette : {"light", "dark", "high contrast"}) {
        QTest::addRow("%s, navy", palette) << QString::fromLatin1(palette) << 0 << Navy;
        QTest::addRow("%s, failing red", palette) << QString::fromLatin1(palette) << 1 << Red;
        QTest::addRow("%s, top mark green", palette) << QString::fromLatin1(palette) << 2 << Green;
    }
}

void TestGradesAccessibility::averageColoursReadOnEveryPalette() {
    QFETCH(QString, palette);
    QFETCH(int, student);
    QFETCH(QColor, wanted);
    QApplication::setPalette(namedPalette(palette));
    OpenClass s;
    QVERIFY(s.open());
    s.showStudent(student);
    QLabel* average = s.label(QStringLiteral("lblgrandave"));
    QCOMPARE(background(average), QApplication::palette().color(QPalette::Window));
    QCOMPARE(textColour(average), ReadableColour::on(wanted, background(average)));
    QVERIFY(ReadableColour::contrast(textColour(average), background(average)) >=
            ReadableColour::MinimumContrast);
    // The category labels, blue where weighted and black elsewhere, too.
    for (int c = 0; c < Gradebook::CategoryCount; ++c) {
        QLabel* label = s.label(QStringLiteral("Label20_%1").arg(c));
        QVERIFY2(ReadableColour::contrast(textColour(label), background(label)) >=
                     ReadableColour::MinimumContrast,
                 qPrintable(label->text()));
    }
    // The grids' heading cells stand on the palette's button colour in its button text colour.
    GradeGrid* scores = s.grid(QStringLiteral("grdscores"));
    QCOMPARE(scores->item(0, 0)->background().color(), scores->palette().color(QPalette::Button));
    QCOMPARE(scores->item(0, 0)->foreground().color(), scores->palette().color(QPalette::ButtonText));
}

// A desktop switched to another palette while the class is open gets readable colours at once.
void TestGradesAccessibility::coloursFollowAPaletteChange() {
    OpenClass s;
    QVERIFY(s.open());
    s.showStudent(1);
    QLabel* average = s.label(QStringLiteral("lblgrandave"));
    QLabel* quiz = s.label(QStringLiteral("Label20_1"));
    for (const QString& name :
         {QStringLiteral("dark"), QStringLiteral("high contrast"), QStringLiteral("light")}) {
        // The test runs no application event loop, in which a new desktop palette reaches every window:
        // the main window is given it instead, which its screens get the same way.
        s.w->setPalette(namedPalette(name));
        QCOMPARE(background(average), namedPalette(name).color(QPalette::Window));
        QCOMPARE(textColour(average), ReadableColour::on(Red, background(average)));
        QCOMPARE(textColour(quiz), ReadableColour::on(Blue, background(quiz)));
        GradeGrid* scores = s.grid(QStringLiteral("grdscores"));
        QCOMPARE(scores->item(0, 0)->background().color(), namedPalette(name).color(QPalette::Button));
    }
}

void TestGradesAccessibility::typingOnACellStartsItsEdit_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("edit"); // the Edit Box after typing; empty when no edit started
    QTest::newRow("a digit on a grade") << "grdscores" << 1 << "7"
                                        << "7";
    QTest::newRow("two digits on a grade") << "grdscores" << 1 << "75"
                                           << "75";
    QTest::newRow("x on a grade") << "grdscores" << 2 << "x"
                                  << "x";
    QTest::newRow("a digit on a weight") << "grdweight" << 2 << "5"
                                         << "5";
    QTest::newRow("a letter on a weight") << "grdweight" << 2 << "q"
                                          << "";
    QTest::newRow("a digit on a heading") << "grdscores" << 0 << "7"
                                          << "";
}

void TestGradesAccessibility::typingOnACellStartsItsEdit() {
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, edit);
    OpenClass s;
    QVERIFY(s.open());
    GradeGrid* g = s.grid(grid);
    g->setFocus();
    g->setCurrentCell(row, 0);
    QVERIFY(g->hasFocus());
    for (QChar ch : typed) // each key goes where the focus then is, as the keyboard sends it
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    QCOMPARE(s.box()->text(), edit);
    if (edit.isEmpty() && row == 0) {
        QVERIFY(!s.box()->isEnabled());
        return;
    }
    QVERIFY(s.box()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.box());
    if (edit.isEmpty())
        return;
    // Enter stores what was typed.
    QTest::keyClick(s.box(), Qt::Key_Return);
    QCOMPARE(g->cellText(row, 0), edit);
}

void TestGradesAccessibility::editGridOpensOnItsFirstControl() {
    OpenClass s;
    QVERIFY(s.open());
    QCOMPARE(QApplication::focusWidget(), s.get<QWidget>(QStringLiteral("Combo1")));
    // Choosing students with the arrows leaves the focus in the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(s.screen->currentStudent, 1);
    QCOMPARE(QApplication::focusWidget(), s.get<QWidget>(QStringLiteral("Combo1")));
    // Back from a screen above it, the Edit Grid is on its first control again.
    GradeEntryScreen* entry = s.openGradeEntry();
    QVERIFY(entry);
    QTest::mouseClick(TestUtil::child<QPushButton>(entry, QStringLiteral("cmdexitgradentry")),
                      Qt::LeftButton);
    QCOMPARE(s.w->screens().active(), s.screen);
    QCOMPARE(QApplication::focusWidget(), s.get<QWidget>(QStringLiteral("Combo1")));
}

void TestGradesAccessibility::gradeEntryOpensOnItsFirstQuantity() {
    OpenClass s;
    QVERIFY(s.open());
    GradeEntryScreen* entry = s.openGradeEntry();
    QVERIFY(entry);
    auto* first = TestUtil::child<QLineEdit>(entry, QStringLiteral("Text_1"));
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(!s.screen->isVisible()); // the Edit Grid below keeps no focus
    // Its "0" stays until typing replaces it.
    QCOMPARE(first->text(), QStringLiteral("0"));
    QTest::keyClicks(first, QStringLiteral("2"));
    QCOMPARE(first->text(), QStringLiteral("2"));
    QVERIFY(TestUtil::child<QPushButton>(entry, QStringLiteral("cmdselectready"))->isEnabled());
}

void TestGradesAccessibility::tabFollowsReadingOrder() {
    OpenClass s;
    QVERIFY(s.open());
    // The Edit Grid while browsing: the Edit Box and its buttons are off and the breakdown panel hidden.
    const QStringList browsing{"cmdnextstudent", "spnfail",   "Option1", "cmdbreakdown",
                               "grdweight",      "grdscores", "Combo1"};
    QCOMPARE(tabChain(7), browsing);
    GradeEntryScreen* entry = s.openGradeEntry();
    QVERIFY(entry);
    QStringList quantities;
    for (int c = 2; c <= Gradebook::CategoryCount; ++c)
        quantities << QStringLiteral("Text_%1").arg(c);
    // The grade box and Enter are off until Continue.
    // A quantity box visited and left keeps its "0", which makes Continue available.
    const QStringList expected =
        quantities + QStringList{"cmdselectready", "cmdexitgradentry", "Check1", "Text_1"};
    QCOMPARE(tabChain(Gradebook::CategoryCount + 3), expected);
}

QTEST_MAIN(TestGradesAccessibility)
#include "tst_gradesaccessibility.moc"
