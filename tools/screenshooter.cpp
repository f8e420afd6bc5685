#include "screenshooter.h"

#include "core/printing/printer.h"
#include "core/session/session.h"
#include "gui/app/mainwindow.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/printpreviewwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/classoverviewwindow.h"
#include "gui/grades/histogramchart.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/lessons/lessonprintdialog.h"
#include "gui/reports/gradereportscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <algorithm>

namespace {

// Waits for the events of the windows just shown to be handled, so that they are drawn as a user sees them.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool savePicture(QWidget* window, const QString& path, QStringList& written, QString& error) {
    settle();
    if (!window->grab().save(path, "PNG")) {
        error = QStringLiteral("Could not write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    written << path;
    return true;
}

// A profile, so that the start-up form does not come up over the pictures.
void storeProfile() {
    QSettings settings(QStringLiteral("Quilly"), QStringLiteral("Quilly"));
    settings.beginGroup(QStringLiteral("User"));
    settings.setValue(QStringLiteral("school"), QStringLiteral("Lincoln School"));
    settings.setValue(QStringLiteral("teacher"), QStringLiteral("Ms. Hall"));
    settings.setValue(QStringLiteral("grade level"), QStringLiteral("5"));
    settings.sync();
}

// A click of the left mouse button in the middle of widget, as the user gives it.
void click(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The Grade Report screen reached by its tab, with the class's second student (or its only one) chosen.
GradeReportScreen* openGradeReport(MainWindow& window) {
    click(window.gradeTabs().caption(GradeTabStrip::GradeReport));
    settle();
    auto* screen = window.screens().find<GradeReportScreen>();
    if (!screen)
        return nullptr;
    QComboBox* students = screen->studentList();
    const int chosen = std::min(1, students->count() - 1);
    if (chosen < 0)
        return nullptr;
    students->setCurrentIndex(chosen);
    emit students->activated(chosen);
    return screen;
}

// Answers the printer question that the printout asks first.
void answerNextQuestion() {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        }
    });
    timer->start();
}

} // namespace

QStringList Screenshooter::take(const QString& outDir, const QString& classPath, const QString& planPath,
                                QString& error) {
    QStringList written;
    if (!QDir().mkpath(outDir)) {
        error = QStringLiteral("Could not make %1").arg(QDir::toNativeSeparators(outDir));
        return {};
    }
    for (const QString& path : {classPath, planPath})
        if (!QFileInfo(path).isFile()) {
            // Checked first: a file that cannot be opened would stop at the program's message box.
            error = QStringLiteral("No such file: %1").arg(path);
            return {};
        }
    const QDir out(outDir);
    storeProfile();
    MainWindow window;
    window.resize(900, 640);

    window.openFromCommandLine(classPath);
    if (window.session().book().studentCount <= 0) {
        error = QStringLiteral("Could not open the class %1").arg(classPath);
        return {};
    }
    if (!savePicture(&window, out.filePath(QStringLiteral("editgrid.png")), written, error))
        return {};
    window.overviewItem()->trigger();
    ClassOverviewWindow* overview = window.overviewWindow();
    if (!overview) {
        error = QStringLiteral("The Class Overview did not come up");
        return {};
    }
    overview->resize(900, 640);
    settle();
    overview->chart()->chooseBar(ClassStatistics::BinCount - 3); // the students in the 80s listed
    if (!savePicture(overview, out.filePath(QStringLiteral("class-overview.png")), written, error))
        return {};
    // Its printed page, as a PDF file that the script turns into a picture.
    const QString overviewPdf = out.filePath(QStringLiteral("overview-printout.pdf"));
    QFile::remove(overviewPdf);
    window.printer().setPdfPath(overviewPdf);
    answerNextQuestion();
    overview->findChild<QPushButton*>(QStringLiteral("cmdprint"))->click();
    settle();
    if (!QFile::exists(overviewPdf)) {
        error = QStringLiteral("The overview was not printed: %1").arg(window.printer().error());
        return {};
    }
    written << overviewPdf;
    overview->close();
    settle();
    GradeReportScreen* report = openGradeReport(window);
    if (!report) {
        error = QStringLiteral("The Grade Report screen did not come up");
        return {};
    }
    if (!savePicture(&window, out.filePath(QStringLiteral("grade-report.png")), written, error))
        return {};
    // The progress report's print preview, pictured while it is up and then closed.
    bool previewed = false;
    auto* previewWatch = new QTimer(qApp);
    previewWatch->setInterval(20);
    QObject::connect(previewWatch, &QTimer::timeout, previewWatch, [&] {
        if (auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget())) {
            previewWatch->stop();
            previewWatch->deleteLater();
            preview->resize(760, 640);
            settle();
            previewed =
                savePicture(preview, out.filePath(QStringLiteral("print-preview.png")), written, error);
            preview->reject();
        }
    });
    previewWatch->start();
    report->previewButton()->click();
    if (!previewed)
        return {};
    report->closeButton()->click(); // back to the Edit Grid, from where the class is closed
    settle();
    window.session().markSaved(); // the pictures' documents are closed unsaved
    window.commandClose();

    window.openFromCommandLine(planPath);
    auto* editor = window.screens().find<LessonEditorScreen>();
    if (!editor) {
        error = QStringLiteral("Could not open the plan %1").arg(planPath);
        return {};
    }
    if (!savePicture(&window, out.filePath(QStringLiteral("lesson-editor.png")), written, error))
        return {};

    window.commandPrint();
    settle();
    LessonPrintDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<LessonPrintDialog*>(w); d && d->isVisible())
            dialog = d;
    if (!dialog) {
        error = QStringLiteral("The Print dialog did not come up");
        return {};
    }
    dialog->dateBox()->setText(QStringLiteral("03/02/1998"));
    const QString pdf = out.filePath(QStringLiteral("lesson-printout.pdf"));
    QFile::remove(pdf);
    window.printer().setPdfPath(pdf);
    answerNextQuestion();
    dialog->printButton()->click();
    settle();
    if (!QFile::exists(pdf)) {
        error = QStringLiteral("The printout was not written: %1").arg(window.printer().error());
        return {};
    }
    written << pdf;
    window.session().markSaved(); // the pictures' documents are closed unsaved
    window.commandClose();
    return written;
}
