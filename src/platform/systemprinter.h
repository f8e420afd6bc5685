#pragma once

#include "platform/printer.h"

// The application's printer: the system's default printer when one is configured, otherwise a PDF file
// in the folder "Quillory" under the user's documents folder.
class SystemPrinter : public Printer {
    Q_OBJECT
public:
    explicit SystemPrinter(QObject* parent = nullptr);
    ~SystemPrinter() override;

protected:
    QPagedPaintDevice* openDevice(QString& error) override;
    QString finishDevice() override;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};
