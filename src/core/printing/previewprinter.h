#pragma once

#include "core/printing/printer.h"

// A printer that lays a printout out on a given page: on a device lent to it (the pages of a print
// preview, which keeps them after the printout ends) or, with none, in a PDF file of that page. A preview
// made with the page and resolution of the printer it stands for puts out the same pages, page breaks and
// records as that printer, because the layout is the same code.
class PreviewPrinter : public Printer {
    Q_OBJECT
public:
    PreviewPrinter(const QPageLayout& layout, int resolution, QObject* parent = nullptr);

    // The device the next printout draws on, owned by the caller; nullptr writes a PDF (see pdfPath()).
    void setDevice(QPagedPaintDevice* device) { device_ = device; }

    // The title of the last printout begun (what Printer::documentTitle() was when its output started).
    QString printoutTitle() const { return printoutTitle_; }

    QPageLayout pageLayout() const override { return layout_; }
    int resolution() const override { return resolution_; }

protected:
    DevicePtr openDevice(QString& error) override;
    QString finishDevice(QString& error) override;

private:
    QPageLayout layout_;
    int resolution_;
    QPagedPaintDevice* device_ = nullptr;
    QString printoutTitle_;
};
