/*
 * Puts a lent device in place of Printer's PDF file when one is set; Printer opens it at the first
 * output and finishes it in endDoc.
 */
#include "core/printing/previewprinter.h"

#include <QPagedPaintDevice>

PreviewPrinter::PreviewPrinter(const QPageLayout& layout, int resolution, QObject* parent)
    : Printer(parent), layout_(layout), resolution_(resolution) {}

Printer::DevicePtr PreviewPrinter::openDevice(QString& error) {
    // Kept here because endDoc clears the title.
    printoutTitle_ = documentTitle();
    if (!device_)
        return Printer::openDevice(error);
    return lentDevice(device_);
}

QString PreviewPrinter::finishDevice(QString& error) {
    if (!device_)
        return Printer::finishDevice(error);
    return QStringLiteral("the preview");
}
