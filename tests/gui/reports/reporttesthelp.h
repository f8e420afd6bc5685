#pragma once

// Shared steps of the report window tests: a copy of a fixture class opened through the real Open command,
// the Print dialog and the Grade Report screen reached as a user reaches them, and the printout read back.

#include "core/printing/printer.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgridscreen.h"
#include "gui/reports/classreportdialog.h"
#include "gui/reports/gradereportscreen.h"
#include "testutil.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace ReportTest {

// The main window with a copy of a fixture class, opened in grades mode under the name fileName.
struct OpenClass {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w;
    EditGridScreen* grid = nullptr;

    bool open(const QString& fileName = QStringLiteral("period3.grd"),
              const QString& fixture = QStringLiteral("report-class.grd")) {
        const QString path = dir.filePath(fileName);
        if (!QFile::copy(Fixtures::fixture(fixture), path))
            return false;
        w = std::make_unique<MainWindow>();
        w->printer().setPdfPath(pdfPath());
        w->commandGradesMode();
        TestUtil::answerFileDialog(path);
        w->commandOpen();
        grid = w->screens().find<EditGridScreen>();
        return grid != nullptr;
    }

    QString pdfPath() const { return dir.filePath(QStringLiteral("printout.pdf")); }

    // The class report dialog that the Print command shows.
    ClassReportDialog* printDialog() const {
        w->commandPrint();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == u"Form4" && top->isVisible())
                return qobject_cast<ClassReportDialog*>(top);
        return nullptr;
    }

    // A click on the "Grade Report" tab; returns the screen then open.
    GradeReportScreen* clickReportTab() const {
        QTest::mouseClick(w->gradeTabs().caption(GradeTabStrip::GradeReport), Qt::LeftButton);
        return w->screens().find<GradeReportScreen>();
    }

    // The text lines of a printed page, trailing blanks of each line removed.
    QStringList lines(int page = 1) const {
        QStringList result;
        for (const QString& line : w->printer().pageLines(page))
            result << line.trimmed();
        return result;
    }
};

} // namespace ReportTest
