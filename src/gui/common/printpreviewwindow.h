#pragma once

#include "core/printing/previewprinter.h"
#include "gui/common/screencontext.h"

#include <QDialog>
#include <QPrinter>
#include <functional>

class QLabel;
class QPrintPreviewWidget;
class QPushButton;

// The print preview: the pages of one printout as the application's printer would put them out. The
// printout is drawn by the same code as for printing, on a page of the printer's size and resolution, so
// the page breaks are the same. The window pages (Previous, Next, Page Up, Page Down), zooms (Zoom In,
// Zoom Out, Whole Page) and offers "&Print", which closes it and hands over to the caller's own Print path,
// and "Save as P&DF", which writes the same pages to a PDF file the teacher names. It is modal: the
// document cannot change under the pages shown.
class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // Draws the whole printout on the printer given and ends it; false, with error saying why, when it
    // failed.
    using Printout = std::function<bool(Printer&, QString& error)>;
    enum Outcome { Closed, PrintChosen };

    PrintPreviewWindow(const ScreenContext& context, Printout printout);

    // Shows the preview until it is closed; PrintChosen when the teacher pressed Print. A printout that
    // cannot be drawn is reported as "Unable to PRINT this file. " and the reason, without a preview.
    static Outcome run(const ScreenContext& context, const Printout& printout);

    bool isDrawn() const { return drawn_; }
    int pageCount() const;
    int currentPage() const;
    // What the preview drew, page by page, as the printer records it.
    const PreviewPrinter& previewPrinter() const { return preview_; }
    QPrintPreviewWidget* pages() const { return pages_; }

private:
    void drawPages(QPrinter* device);
    void showPageNumber();
    void goToPage(int page);
    void saveAsPdf();

    ScreenContext context_;
    Printout printout_;
    QPrinter device_{QPrinter::HighResolution};
    PreviewPrinter preview_;
    bool drawn_ = false;
    QString drawError_;
    QPrintPreviewWidget* pages_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
};
