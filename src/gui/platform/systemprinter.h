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

    // The default printer's page and resolution when one is configured.
    QPageLayout pageLayout() const override;
    int resolution() const override;

protected:
    DevicePtr openDevice(QString& error) override;
    QString finishDevice(QString& error) override;

private:
    QPrinter* printer_ = nullptr; // the open printout's printer (owned by Printer), or nullptr for a PDF
    QString printerName_;
};
