/*
 * Previews a printout by running one callback on a preview printer that draws to the QPrinter
 * behind Qt's preview widget. The constructor draws at once: updatePreview() makes the widget emit
 * paintRequested, drawPages() runs the callback, and drawn_ and drawError_ keep the result. run()
 * looks at that result before it shows the window. Page moves by button or key pass through
 * goToPage(), which keeps the number in range. saveAsPdf() runs the same callback again on a
 * separate printer with the same page layout and resolution.
 */
#include "gui/common/printpreviewwindow.h"

#include "gui/common/accessiblerole.h"

#include "core/session/session.h"
#include "gui/common/windowhost.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"

#include <QDateTime>
#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Zoom In multiplies the scale by this and Zoom Out divides by it, so one of each cancels out:
// 100% to 125% and back to 100%.
constexpr double ZoomStep = 1.25;

// Push buttons in a dialog are auto-default unless told otherwise, and the one with the focus
// would then become the default for Enter. With that off, the default stays with the one button
// that asks for it, Print.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    return made;
}

} // namespace

// The printout already runs during construction, so isDrawn() is meaningful as soon as the object
// exists, before it is shown.
PrintPreviewWindow::PrintPreviewWindow(const ScreenContext& context, Printout printout)
    : QDialog(context.host.dialogParent()), context_(context), printout_(std::move(printout)),
      preview_(context.printer.pageLayout(), context.printer.resolution()) {
    setObjectName(QStringLiteral("frmpreview"));
    setWindowTitle(QStringLiteral("Print Preview"));

    // device_ gets the same resolution and page layout that preview_ was built with, and gets them
    // before pages_ draws on it, so that the pages shown keep the printer's measures.
    device_.setResolution(context.printer.resolution());
    device_.setPageLayout(context.printer.pageLayout());

    previousButton_ = button(QStringLiteral("Pre&vious"), "cmdprevious", this);
    nextButton_ = button(QStringLiteral("&Next"), "cmdnext", this);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblpage"));
    // Reserves room for three-digit numbers, so the buttons beside the label do not shift when
    // "Page 9 of 120" becomes "Page 10 of 120".
    pageLabel_->setMinimumWidth(
        pageLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Page 888 of 888")));
    pageLabel_->setAlignment(Qt::AlignCenter);
    QPushButton* zoomInButton = button(QStringLiteral("Zoom &In"), "cmdzoomin", this);
    QPushButton* zoomOutButton = button(QStringLiteral("Zoom &Out"), "cmdzoomout", this);
    QPushButton* wholeButton = button(QStringLiteral("&Whole Page"), "cmdwholepage", this);
    QPushButton* printButton = button(QStringLiteral("&Print"), "cmdprint", this);
    printButton->setDefault(true);
    QPushButton* pdfButton = button(QStringLiteral("Save as P&DF"), "cmdpdf", this);
    QPushButton* closeButton = button(QStringLiteral("&Close"), "cmdclose", this);

    pages_ = new QPrintPreviewWidget(&device_, this);
    pages_->setObjectName(QStringLiteral("previewpages"));
    pages_->setViewMode(QPrintPreviewWidget::SinglePageView);
    pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    pages_->setFocusPolicy(Qt::StrongFocus);
    pages_->setAccessibleName(QStringLiteral("Pages"));
    // The view inside scrolls the pages by the arrow keys; it is the one stop of the pages for Tab.
    if (auto* view = pages_->findChild<QGraphicsView*>()) {
        pages_->setFocusProxy(view);
        // The pages are pictures to a screen reader; the page label beside them says which one is shown.
        // The role first: naming the view makes Qt describe it at once.
        AccessibleRole::set(QString::fromLatin1(view->metaObject()->className()), QAccessible::Graphic);
        view->setAccessibleName(pages_->accessibleName());
    }
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("lblstatus"));
    // Lets the path of a saved PDF be marked with the mouse and copied.
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* bar = new QHBoxLayout;
    bar->addWidget(previousButton_);
    bar->addWidget(pageLabel_);
    bar->addWidget(nextButton_);
    bar->addSpacing(16);
    bar->addWidget(zoomOutButton);
    bar->addWidget(zoomInButton);
    bar->addWidget(wholeButton);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(pdfButton);
    bar->addWidget(closeButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    // The stretch factor gives the pages whatever height is left over when the window grows.
    column->addWidget(pages_, 1);
    column->addWidget(statusLabel_);

    // Tab follows the bar from the left, then the pages.
    const QList<QWidget*> order{previousButton_, nextButton_, zoomOutButton, zoomInButton, wholeButton,
                                printButton,     pdfButton,   closeButton,   pages_};
    // Each call links one pair of neighbours, and the pairs run from front to back so that a later
    // link continues the chain built so far.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    // Must be connected before updatePreview() below: the signal is emitted during that call, and
    // without a receiver nothing would be drawn and drawn_ would stay false.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewWindow::drawPages);
    // The widget can also change page by itself, as when the view is scrolled; this keeps the
    // label and the two buttons in step.
    connect(pages_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewWindow::showPageNumber);
    connect(previousButton_, &QPushButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    connect(zoomInButton, &QPushButton::clicked, this, [this] { pages_->zoomIn(ZoomStep); });
    connect(zoomOutButton, &QPushButton::clicked, this, [this] { pages_->zoomOut(ZoomStep); });
    connect(wholeButton, &QPushButton::clicked, pages_, &QPrintPreviewWidget::fitInView);
    connect(printButton, &QPushButton::clicked, this, [this] { done(PrintChosen); });
    connect(pdfButton, &QPushButton::clicked, this, &PrintPreviewWindow::saveAsPdf);
    connect(closeButton, &QPushButton::clicked, this, [this] { done(Closed); });

    // The keys of a page viewer.
    const auto shortcut = [this](const QKeySequence& keys, auto slot) {
        // A QShortcut on the window works whichever control in it has the focus, so Page Down
        // turns the page even while a button is focused.
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { goToPage(currentPage() - 1); });
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { goToPage(currentPage() + 1); });
    shortcut(QKeySequence(Qt::Key_Home), [this] { goToPage(1); });
    shortcut(QKeySequence(Qt::Key_End), [this] { goToPage(pageCount()); });
    shortcut(QKeySequence::ZoomIn, [this] { pages_->zoomIn(ZoomStep); });
    // On keyboards where plus is Shift and the equals key, this zooms in without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { pages_->zoomIn(ZoomStep); });
    shortcut(QKeySequence::ZoomOut, [this] { pages_->zoomOut(ZoomStep); });

    // A page of text wants most of the screen's height.
    if (const QScreen* screen = context.host.dialogParent() ? context.host.dialogParent()->screen()
                                                            : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Height is 9/10 of the area and width 3/4 of the area's height, but at most 9/10 of its
        // width. An area of 1920 by 1040 gives min(1728, 780) = 780 by 936.
        resize(std::min(area.width() * 9 / 10, area.height() * 3 / 4), area.height() * 9 / 10);
    }

    pages_->updatePreview(); // draws the pages now, so the window opens complete
    showPageNumber();
    // The window opens on its first control that can take the focus (Previous is off on the first page).
    for (QWidget* control : order)
        if (control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            break;
        }
}

// The window lives on the stack and is gone on return; only the outcome is passed on, and after
// PrintChosen nothing has been printed yet.
PrintPreviewWindow::Outcome PrintPreviewWindow::run(const ScreenContext& context, const Printout& printout) {
    PrintPreviewWindow window(context, printout);
    if (!window.isDrawn()) {
        Messages::fileError(context.host.dialogParent(), Messages::PrintFailed, window.drawError_);
        return Closed;
    }
    // A pointer left on the hourglass would hide that the window waits for the teacher.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    // Override cursors form a stack: the arrow goes on top of the hourglass and is popped after
    // exec(), which brings the hourglass back. busy is read before the push, so the pop happens
    // just when there was a push.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int outcome = window.exec();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    // Escape ends the dialog with QDialog::Rejected, which is 0 like Closed, so it counts as
    // closing.
    return outcome == PrintChosen ? PrintChosen : Closed;
}

int PrintPreviewWindow::pageCount() const {
    return pages_->pageCount();
}

int PrintPreviewWindow::currentPage() const {
    return pages_->currentPage();
}

// Runs whenever the widget asks for its pages. preview_ is lent the device only for the length of
// the printout, and the old error is cleared first so that it cannot outlast a later success.
void PrintPreviewWindow::drawPages(QPrinter* device) {
    preview_.setDevice(device);
    drawError_.clear();
    drawn_ = printout_(preview_, drawError_);
    preview_.setDevice(nullptr);
}

// Callers may pass a number outside the range: of 5 pages, 6 becomes 5 and 0 becomes 1. The inner
// max keeps the upper bound at 1 when there are no pages, since std::clamp needs a lower bound no
// greater than the upper.
void PrintPreviewWindow::goToPage(int page) {
    pages_->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    showPageNumber();
}

// At either end the button that would lead further is off; with a single page both are.
void PrintPreviewWindow::showPageNumber() {
    const int count = pageCount();
    const int page = currentPage();
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(page).arg(count));
    previousButton_->setEnabled(page > 1);
    nextButton_->setEnabled(page < count);
}

void PrintPreviewWindow::saveAsPdf() {
    const QString title = preview_.printoutTitle();
    FileChooser& chooser = context_.chooser;
    const QString lastName = chooser.lastName(); // a PDF is not the name the next Open or Save starts from
    FileRequest request;
    request.title = QStringLiteral("Save as PDF");
    request.filter = QStringLiteral("PDF files|*.pdf");
    request.startName = Printer::pdfFileName(title, QDateTime::currentDateTime());
    request.folderMustExist = true;
    request.askBeforeReplacing = true;
    const FileChoice choice = chooser.chooseToSave(request);
    // Put back before the outcome is examined, so that a cancelled or failed choice restores it as
    // well.
    chooser.setLastName(lastName);
    if (choice.outcome == FileChoice::Outcome::Failed) {
        Messages::fileError(this, Messages::PrintFailed, choice.failure);
        return;
    }
    if (!choice.isChosen())
        return;
    QString path = choice.path;
    // "report.PDF" is kept as it is, while "report" becomes "report.pdf". That is a different file
    // from the one chosen, so replacing it has to be confirmed for the new path.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
        if (!chooser.confirmReplace(path, choice, request))
            return;
    }
    // A printer of its own leaves what preview_ recorded for the window untouched.
    PreviewPrinter pdf(preview_.pageLayout(), preview_.resolution());
    pdf.setPdfPath(path);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool written = printout_(pdf, error);
    // Restored before the result is examined, so the error message does not appear under a wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        Messages::fileError(this, Messages::PrintFailed, error);
        return;
    }
    statusLabel_->setText(QStringLiteral("Saved as %1.").arg(QDir::toNativeSeparators(path)));
}
