#pragma once

#include "core/grades/classstatistics.h"
#include "gui/common/screencontext.h"

#include <QDialog>

class HistogramChart;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The Class Overview: the open class at a glance, beside the Edit Grid. A histogram of the students'
// averages (ten points a bar, the failing limit drawn across, failing students in the failing colour),
// the students of the chosen bar, the weighted categories' mean, median, lowest and highest category
// averages with how many grades are "x" or "d", and the students below the failing limit, lowest first,
// with the category that costs each the most. It uses the average style and failing limit of the Edit
// Grid and follows the class as it changes (any edit, Undo, Redo, another class opened). Choosing a
// student in either list asks for that student in the Edit Grid (studentChosen). "&Print" and "Pre&view"
// print the same figures on one page through the printer service.
class ClassOverviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClassOverviewWindow(const ScreenContext& context);

    const ClassStatistics& statistics() const { return statistics_; }
    HistogramChart* chart() const { return chart_; }
    QListWidget* barStudents() const { return barStudents_; }
    QTableWidget* categoryTable() const { return categoryTable_; }
    QTableWidget* failingTable() const { return failingTable_; }

    // Works the figures out again from the class now open and shows them.
    void refresh();

signals:
    void studentChosen(int student);

private:
    void refreshSoon();
    void showBar(int bar);
    void showCategories();
    void showFailing();
    void print();
    void preview();
    bool printOverview(Printer& printer, QString& error) const;
    double failLimit() const;
    QString className() const;

    ScreenContext context_;
    ClassStatistics statistics_;
    QStringList names_;
    bool refreshPending_ = false;
    HistogramChart* chart_ = nullptr;
    QLabel* barLabel_ = nullptr;
    QListWidget* barStudents_ = nullptr;
    QTableWidget* categoryTable_ = nullptr;
    QLabel* failingLabel_ = nullptr;
    QTableWidget* failingTable_ = nullptr;
};
