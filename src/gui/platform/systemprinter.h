#pragma once

#include "core/printing/printer.h"

class QPrinter;

// The application's printer: the system's default printer when one is configured, otherwise a PDF file
// in the folder "Quillory" under the user's documents folder.
class SystemPrinter : public Printer {
    Q_OBJECT
public:
    explicit SystemPrinter(QObject* parent = nullptr);
    ~SystemPrinter() override;

protected:
    std::unique_ptr<QPagedPaintDevice> openDevice(QString& error) override;
    QString finishDevice(QString& error) override;

private:
    QPrinter* printer_ = nullptr; // the open printout's printer (owned by Printer), or nullptr for a PDF
    QString printerName_;
};
