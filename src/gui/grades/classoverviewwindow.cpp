/*
 * Shows statistics of the open class in a chart, a list and two tables, and prints them. Signals
 * from the class document and the session lead to refreshSoon(), which defers to refresh(); that
 * works out statistics_ and names_ and then refills each view from them. The views and the
 * printout read these two members instead of calculating for themselves, so both must be set
 * before a view is filled. A student is passed around as an index into the gradebook, which the
 * items carry and studentChosen() sends out.
 */
#include "gui/grades/classoverviewwindow.h"

#include "core/grades/averages.h"
#include "core/grades/classdocument.h"
#include "core/printing/classoverviewprintout.h"
#include "core/printing/printer.h"
#include "core/records/numbertext.h"
#include "core/session/session.h"
#include "gui/common/printpreviewwindow.h"
#include "gui/common/windowhost.h"
#include "gui/grades/histogramchart.h"
#include "gui/platform/messages.h"

#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Holds a student's index on a list or table item. The choice is read from here and not from the
// text, so two students with the same name stay distinct.
constexpr int StudentRole = Qt::UserRole;

QTableWidget* makeTable(const QStringList& headings, const char* name, QWidget* parent) {
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    return table;
}

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Push buttons in a dialog are auto-default unless told otherwise. An item view passes Enter on to
// the dialog after activating its item, so an auto-default button would be pressed as well when a
// student is chosen by keyboard.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    return made;
}

} // namespace

ClassOverviewWindow::ClassOverviewWindow(const ScreenContext& context)
    : QDialog(context.host.dialogParent(), Qt::Window), context_(context) {
    setObjectName(QStringLiteral("frmoverview"));
    setAttribute(Qt::WA_DeleteOnClose);

    chart_ = new HistogramChart(this);
    chart_->setObjectName(QStringLiteral("chartaverages"));
    barLabel_ = new QLabel(QStringLiteral("Click a bar to list its students."), this);
    barLabel_->setObjectName(QStringLiteral("lblbar"));
    barStudents_ = new QListWidget(this);
    barStudents_->setObjectName(QStringLiteral("lstbar"));
    barLabel_->setBuddy(barStudents_);
    // A screen reader takes a list's or a table's name from its accessible name only, not from its label.
    barStudents_->setAccessibleName(QStringLiteral("Students of the chosen bar"));
    barStudents_->setMinimumWidth(fontMetrics().averageCharWidth() * 28);

    auto* categoriesLabel = new QLabel(QStringLiteral("&Categories with a weight"), this);
    categoriesLabel->setObjectName(QStringLiteral("lblcategories"));
    categoryTable_ = makeTable({QStringLiteral("Category"), QStringLiteral("Weight"), QStringLiteral("Mean"),
                                QStringLiteral("Median"), QStringLiteral("Lowest"), QStringLiteral("Highest"),
                                QStringLiteral("\"x\" or \"d\"")},
                               "tblcategories", this);
    categoriesLabel->setBuddy(categoryTable_);
    categoryTable_->setAccessibleName(QStringLiteral("Categories with a weight"));
    categoryTable_->horizontalHeader()->setStretchLastSection(true);
    failingLabel_ = new QLabel(this);
    failingLabel_->setObjectName(QStringLiteral("lblfailing"));
    failingTable_ =
        makeTable({QStringLiteral("Student"), QStringLiteral("Average"), QStringLiteral("Costs the most")},
                  "tblfailing", this);
    failingLabel_->setBuddy(failingTable_);
    failingTable_->setAccessibleName(QStringLiteral("Failing students"));
    failingTable_->horizontalHeader()->setStretchLastSection(true);

    QPushButton* previewButton = button(QStringLiteral("Pre&view"), "cmdpreview", this);
    QPushButton* printButton = button(QStringLiteral("&Print"), "cmdprint", this);
    QPushButton* closeButton = button(QStringLiteral("&Close"), "cmdclose", this);

    auto* top = new QHBoxLayout;
    top->addWidget(chart_, 3);
    auto* barColumn = new QVBoxLayout;
    barColumn->addWidget(barLabel_);
    barColumn->addWidget(barStudents_, 1);
    top->addLayout(barColumn, 1);
    auto* tables = new QHBoxLayout;
    auto* categoryColumn = new QVBoxLayout;
    categoryColumn->addWidget(categoriesLabel);
    categoryColumn->addWidget(categoryTable_);
    auto* failingColumn = new QVBoxLayout;
    failingColumn->addWidget(failingLabel_);
    failingColumn->addWidget(failingTable_);
    tables->addLayout(categoryColumn, 1);
    tables->addLayout(failingColumn, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(previewButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top, 3);
    column->addLayout(tables, 2);
    column->addLayout(buttons);

    connect(chart_, &HistogramChart::barChosen, this, &ClassOverviewWindow::showBar);
    const auto chooseFromList = [this](QListWidgetItem* item) {
        emit studentChosen(item->data(StudentRole).toInt());
    };
    // A click and a keyboard activation both choose the student. One double click can send the
    // same index more than once, so a receiver has to accept repeats.
    connect(barStudents_, &QListWidget::itemClicked, this, chooseFromList);
    connect(barStudents_, &QListWidget::itemActivated, this, chooseFromList);
    const auto chooseFromTable = [this](QTableWidgetItem* item) {
        // Only the item in column 0 carries the index, so a click in any column is first led back
        // to that column of its row.
        emit studentChosen(failingTable_->item(item->row(), 0)->data(StudentRole).toInt());
    };
    connect(failingTable_, &QTableWidget::itemClicked, this, chooseFromTable);
    connect(failingTable_, &QTableWidget::itemActivated, this, chooseFromTable);
    connect(previewButton, &QPushButton::clicked, this, &ClassOverviewWindow::preview);
    connect(printButton, &QPushButton::clicked, this, &ClassOverviewWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &ClassOverviewWindow::close);

    // Whatever changes the class, its averages or how they are judged shows here.
    ClassDocument& document = context.session.classDocument();
    connect(&document, &ClassDocument::gradeChanged, this, &ClassOverviewWindow::refreshSoon);
    connect(&document, &ClassDocument::weightChanged, this, &ClassOverviewWindow::refreshSoon);
    connect(&document, &ClassDocument::gradeCountChanged, this, &ClassOverviewWindow::refreshSoon);
    connect(&document, &ClassDocument::studentsChanged, this, &ClassOverviewWindow::refreshSoon);
    connect(&document, &ClassDocument::documentReset, this, &ClassOverviewWindow::refreshSoon);
    connect(&context.session, &Session::gradingChanged, this, &ClassOverviewWindow::refreshSoon);

    refresh();
    // Asked for after refresh(), when the labels have their text. The window opens at least 120
    // average characters wide and 34 text lines high: with 7-pixel characters that is 840 pixels,
    // unless the hint is wider.
    const QSize hint = sizeHint();
    resize(std::max(hint.width(), fontMetrics().averageCharWidth() * 120),
           std::max(hint.height(), fontMetrics().height() * 34));
}

// Gives the limit as a plain number, read from its display form. The chart, the heading of the
// failing table and the printout use it, while refresh() hands the session's own value to the
// statistics.
double ClassOverviewWindow::failLimit() const {
    return leadingNumber(context_.session.failLimit.display());
}

// Drops the folder and only the last suffix: "maths.b.dat" gives "maths.b". Without a file name
// the result is empty.
QString ClassOverviewWindow::className() const {
    return QFileInfo(context_.session.documentFileName).completeBaseName();
}

// Many values change in one step (Grade Entry, Drop Grade): the figures are worked out once, after them.
void ClassOverviewWindow::refreshSoon() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // A zero timer fires once control is back in the event loop, after the signals of the current
    // step. Passing this as the context object drops the call if the window is destroyed first.
    // The flag is cleared before refresh(), so a change signalled while it runs can schedule
    // another one.
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        refresh();
    });
}

void ClassOverviewWindow::refresh() {
    const Session& session = context_.session;
    const Gradebook& book = session.book();
    statistics_ = ClassStatistics::of(book, session.averageStyle, session.failLimit);
    // Names are taken only from a book of full shape. Otherwise the list is empty, and
    // names_.value() then yields an empty name where direct indexing would go out of range.
    names_ = book.isFullShape() ? book.studentNames.mid(0, statistics_.studentCount) : QStringList();
    setWindowTitle(QStringLiteral("Class Overview - ") + className());
    // The chart is handed the addresses of members. Each refresh replaces their contents in place,
    // so the addresses stay the same as long as the window exists.
    chart_->setFigures(&statistics_, failLimit(), &names_);
    // The chart is asked for its bar after it has the new figures, so the list is filled from the
    // same statistics the chart was given.
    showBar(chart_->chosenBar());
    showCategories();
    showFailing();
}

// A negative bar means that none is chosen: the list is left empty, and before the first choice
// the label still shows the constructor's prompt. Any other value must be a valid index into the
// bins; both callers take it from the chart.
void ClassOverviewWindow::showBar(int bar) {
    barStudents_->clear();
    if (bar < 0)
        return;
    const HistogramBin& bin = statistics_.bins[bar];
    barLabel_->setText(QStringLiteral("&Students in %1:").arg(ClassStatistics::binLabel(bar)));
    for (int s : bin.students) {
        // Both values go into a single arg() call, so a name that itself contains "%2" is not
        // filled in a second time. The list given as parent adds the item at its end and owns it.
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 (%2)").arg(names_.value(s), statistics_.averages.value(s).display()),
            barStudents_);
        item->setData(StudentRole, s);
    }
}

void ClassOverviewWindow::showCategories() {
    categoryTable_->setRowCount(int(statistics_.categories.size()));
    for (int row = 0; row < statistics_.categories.size(); ++row) {
        const CategoryStatistics& c = statistics_.categories[row];
        // With no students counted in a category, its mean, median, lowest and highest show "-"
        // and not a number that looks like a real result. The weight and the count in the last
        // column are shown regardless.
        const auto figure = [&c](double value) {
            return c.students > 0 ? figureText(value) : QStringLiteral("-");
        };
        categoryTable_->setItem(row, 0, cell(ClassDocument::categoryName(c.category), false));
        categoryTable_->setItem(row, 1, cell(figureText(c.weight) + QLatin1Char('%'), true));
        categoryTable_->setItem(row, 2, cell(figure(c.mean), true));
        categoryTable_->setItem(row, 3, cell(figure(c.median), true));
        categoryTable_->setItem(row, 4, cell(figure(c.lowest), true));
        categoryTable_->setItem(row, 5, cell(figure(c.highest), true));
        categoryTable_->setItem(row, 6, cell(QString::number(c.markedGrades), true));
    }
    // Sized once when filled: a table sized to its contents on every change measures every cell again.
    categoryTable_->resizeColumnsToContents();
}

void ClassOverviewWindow::showFailing() {
    failingLabel_->setText(QStringLiteral("Below the &failing limit of %1: %2")
                               .arg(numberText(failLimit()))
                               .arg(statistics_.failing.isEmpty()
                                        ? QStringLiteral("none")
                                        : QString::number(statistics_.failing.size())));
    // Shrinking the table deletes the surplus rows, and setItem() deletes the item it replaces.
    // Going from three failing students to one, rows 1 and 2 disappear and row 0 gets new items.
    failingTable_->setRowCount(int(statistics_.failing.size()));
    for (int row = 0; row < statistics_.failing.size(); ++row) {
        const FailingStudent& f = statistics_.failing[row];
        QTableWidgetItem* name = cell(names_.value(f.student), false);
        name->setData(StudentRole, f.student);
        failingTable_->setItem(row, 0, name);
        failingTable_->setItem(row, 1, cell(f.average.display(), true));
        // Category numbers that can be named start above 0; a costliestCategory of 0 gives "-" in
        // place of a name and points.
        failingTable_->setItem(
            row, 2,
            cell(f.costliestCategory > 0
                     ? QStringLiteral("%1 (%2 points)")
                           .arg(ClassDocument::categoryName(f.costliestCategory), figureText(f.pointsLost))
                     : QStringLiteral("-"),
                 false));
    }
    failingTable_->resizeColumnsToContents();
}

// Used by print() and preview() alike, so both draw from the same statistics_ and differ only in
// the printer passed in. The error text is copied after success as well; the return value tells
// whether printing worked.
bool ClassOverviewWindow::printOverview(Printer& printer, QString& error) const {
    ClassOverviewPrintout printout(context_.session.book(), statistics_, failLimit(), className(),
                                   context_.session.today());
    const bool printed = printout.print(printer);
    error = printout.errorString();
    return printed;
}

void ClassOverviewWindow::print() {
    if (!Messages::printerOn(this))
        return;
    context_.host.setBusy(true);
    QString error;
    const bool printed = printOverview(context_.printer, error);
    // The busy state ends before a message can open, so the user does not meet the error box while
    // the program still shows itself as busy.
    context_.host.setBusy(false);
    if (!printed)
        Messages::fileError(this, Messages::PrintFailed, error);
}

void ClassOverviewWindow::preview() {
    const auto draw = [this](Printer& printer, QString& error) { return printOverview(printer, error); };
    // run() returns only when the preview is over. If printing was chosen there, print() starts
    // from the beginning, including its question about the printer.
    if (PrintPreviewWindow::run(context_, draw) == PrintPreviewWindow::PrintChosen)
        print();
}
