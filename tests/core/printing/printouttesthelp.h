#pragma once

// Reading printouts back in tests: a page's lines as they read on paper, with a tab where the printer
// moved on to a column, the position of a tab column, and the text pdftotext finds in a PDF.

#include "core/printing/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QStringList>
#include <algorithm>

namespace PrintoutTest {

constexpr int Resolution = 1200; // the printer's PDF resolution

// Font metrics on a PDF device like the one the printer writes; nothing is written.
class PdfMetrics {
public:
    PdfMetrics() : writer_(QStringLiteral("unused.pdf")) { writer_.setResolution(Resolution); }
    QFontMetricsF of(double points, bool bold) {
        QFont font(QStringLiteral("times new roman"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return QFontMetricsF(font, &writer_);
    }

private:
    QPdfWriter writer_;
};

// The x of tab column n in inches, for the given font.
inline double columnX(int n, double points, bool bold = false) {
    return (std::max(n, 1) - 1) * Printer::columnWidth(PdfMetrics().of(points, bold)) / Resolution;
}

// The lines of a page in a printout of the given font size: the texts of each line in x order, joined
// directly where one follows the other and by a tab where a gap lies between them (also before a first
// text that does not start at the line start). A rule reads as "----" after the line's texts.
inline QStringList printedLines(const Printer& printer, int page, double points) {
    PdfMetrics metrics;
    QStringList lines;
    const int count = printer.pageLines(page).size();
    for (int line = 0; line < count; ++line) {
        QString text;
        double end = 0;
        bool rule = false;
        for (const PrintRecord& record : printer.lineRecords(page, line)) {
            if (record.rule) {
                rule = true;
                continue;
            }
            if (record.x > end + 1e-4)
                text += QLatin1Char('\t');
            text += record.text;
            end = record.x + metrics.of(points, record.bold).horizontalAdvance(record.text) / Resolution;
        }
        if (rule)
            text += text.isEmpty() ? QStringLiteral("----") : QStringLiteral("\t----");
        lines << text;
    }
    return lines;
}

// The first record on a page whose text starts with the given text, or a record with page 0.
inline PrintRecord findRecord(const Printer& printer, int page, const QString& start) {
    for (const PrintRecord& record : printer.records())
        if (record.page == page && record.text.startsWith(start))
            return record;
    PrintRecord none;
    none.page = 0;
    return none;
}

// pdftotext's reading of a PDF, pages separated by form feeds, laid out as on the page.
inline QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace PrintoutTest
