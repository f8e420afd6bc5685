/*
 * Sends printouts to the system's default printer and leaves the work to the base class when there
 * is none. The default printer is looked up anew on each call. openDevice notes the printer it
 * started, and finishDevice uses that note to tell a printer run from a base class run, so the two
 * belong together in that order.
 */
#include "gui/platform/systemprinter.h"

#include <QPrinter>
#include <QPrinterInfo>

SystemPrinter::SystemPrinter(QObject* parent) : Printer(parent) {}

SystemPrinter::~SystemPrinter() = default;

QPageLayout SystemPrinter::pageLayout() const {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Printer::pageLayout();
    return QPrinter(info, QPrinter::HighResolution).pageLayout();
}

int SystemPrinter::resolution() const {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Printer::resolution();
    return QPrinter(info, QPrinter::HighResolution).resolution();
}

Printer::DevicePtr SystemPrinter::openDevice(QString& error) {
    // Cleared first, so that a fallback or a failed start leaves no printer behind and
    // finishDevice goes to the base class.
    printer_ = nullptr;
    printerName_.clear();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Printer::openDevice(error);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(documentTitle()); // the print job is named after what it holds
    if (!printer->isValid()) {
        error = QStringLiteral("The printer %1 could not be started.").arg(info.printerName());
        return nullptr;
    }
    // Ownership leaves with the return value; this bare pointer is good only while the caller
    // keeps the device alive.
    printer_ = printer.get();
    printerName_ = info.printerName();
    return printer;
}

QString SystemPrinter::finishDevice(QString& error) {
    if (!printer_)
        return Printer::finishDevice(error);
    QPrinter* printer = printer_;
    // Dropped before the state is checked, so neither outcome keeps a pointer to a device its
    // owner may delete.
    printer_ = nullptr;
    if (printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted) {
        error = QStringLiteral("The printer %1 did not accept the printout.").arg(printerName_);
        return {};
    }
    return printerName_;
}
