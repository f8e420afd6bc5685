#include "core/printing/printer.h"

#include "core/printing/fontlayoutcache.h"
#include "core/records/numbertext.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr double RuleLength = 6.5;  // inches
constexpr double RuleWidth = 0.01;  // inches
constexpr double Tolerance = 1e-6;  // inches; positions closer than this are the same
constexpr int PdfResolution = 1200; // dots per inch of the PDF's coordinate system

// A number item: its sign's place (a blank or "-"), its digits and one blank.
QString numberItem(double value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + numberText(std::abs(value)) +
           QLatin1Char(' ');
}

// A new file in the printout folder for a printout titled title, made unique by a number when the name is
// taken.
QString newPdfPath(const QString& title, QString& error) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        error = QStringLiteral("No documents folder is known to put the printout in.");
        return {};
    }
    const QString folder = documents + QStringLiteral("/Quillory");
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder));
        return {};
    }
    const QString name = Printer::pdfFileName(title, QDateTime::currentDateTime());
    const QString base = folder + QLatin1Char('/') + name.chopped(4);
    QString path = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = base + QStringLiteral(" (%1).pdf").arg(n);
    return path;
}

const QString UntitledPrintout = QStringLiteral("Quillory printout");
constexpr int MaxTitleBytes = 180; // of a file name's 255 bytes, room for the time, a number and ".pdf"

// Qt's PDF writer compresses every page through two fresh 10 MB buffers and a new compressor. With the C
// library's default thresholds those buffers come from the heap, and freeing them gives the memory back to
// the system at once, so that each page pays for growing the heap again and for a page fault on every page
// of memory it touches: half the time of a long printout. Keeping freed memory of up to that size in the
// process (it holds only what was touched) lets every page reuse the first page's buffers.
void keepPageBuffers() {
#if defined(__GLIBC__)
    static const bool kept = [] {
        constexpr int mapThreshold = 32 * 1024 * 1024;  // larger blocks are still mapped and unmapped apart
        constexpr int trimThreshold = 64 * 1024 * 1024; // free memory kept at the top of the heap
        return mallopt(M_MMAP_THRESHOLD, mapThreshold) == 1 && mallopt(M_TRIM_THRESHOLD, trimThreshold) == 1;
    }();
    Q_UNUSED(kept);
#endif
}

} // namespace

struct Printer::State {
    enum class Phase { Idle, Open, Failed };

    QFont font{QStringLiteral("times new roman"), 12};
    QString fontName = QStringLiteral("times new roman");
    int scaleMode = 5;
    double scaleLeft = 0;
    QString pdfPath;
    QString outputFile;
    QString title; // of the printout being built

    Phase phase = Phase::Idle;
    // Destroyed in reverse order: the painter ends before its device, the device before its file.
    std::unique_ptr<QSaveFile> file;
    DevicePtr device;
    QPainter painter;

    int page = 1;       // the page being built
    int devicePage = 1; // the page the device is on; it catches up when something is drawn
    double x = 0;
    double y = 0;
    QList<QList<double>> lineTops; // for each page, the heights of its lines in ascending order

    // The texts laid out in each font used on the device, by font key; emptied when the device goes.
    std::map<QString, std::unique_ptr<FontLayoutCache>> layouts;
    FontLayoutCache* layout = nullptr; // the current font's, found again after a font change

    double dpiX() const { return device->logicalDpiX(); }
    double dpiY() const { return device->logicalDpiY(); }
    double pageHeight() const { return device->height() / dpiY(); }
    FontLayoutCache& fontLayout() {
        if (!layout) {
            std::unique_ptr<FontLayoutCache>& slot = layouts[font.key()];
            if (!slot)
                slot = std::make_unique<FontLayoutCache>(font, device.get());
            layout = slot.get();
        }
        return *layout;
    }
    void fontChanged() { layout = nullptr; }
    void releaseDevice() {
        layout = nullptr;
        layouts.clear();
        device.reset();
    }
};

Printer::Printer(QObject* parent) : QObject(parent), d_(std::make_unique<State>()) {}

Printer::~Printer() = default;

void Printer::setScaleMode(int mode) {
    if (mode == 5)
        d_->scaleMode = mode;
}

void Printer::setScaleLeft(double left) {
    d_->scaleLeft = left;
}

void Printer::setFontName(const QString& name) {
    d_->fontName = name;
    d_->font.setFamily(name);
    d_->fontChanged();
}

void Printer::setFontSize(double points) {
    if (points > 0)
        d_->font.setPointSizeF(points);
    d_->fontChanged();
}

void Printer::setFontBold(bool bold) {
    d_->font.setBold(bold);
    d_->fontChanged();
}

void Printer::setFontUnderline(bool underline) {
    d_->font.setUnderline(underline);
    d_->fontChanged();
}

int Printer::scaleMode() const {
    return d_->scaleMode;
}

double Printer::scaleLeft() const {
    return d_->scaleLeft;
}

QString Printer::fontName() const {
    return d_->fontName;
}

double Printer::fontSize() const {
    return d_->font.pointSizeF();
}

bool Printer::fontBold() const {
    return d_->font.bold();
}

bool Printer::fontUnderline() const {
    return d_->font.underline();
}

QFont Printer::font() const {
    return d_->font;
}

double Printer::columnWidth(const QFontMetricsF& metrics) {
    // Occurrences per thousand of a to z and of the blank in English text.
    static constexpr int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                        56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * metrics.horizontalAdvance(QChar(u'a' + i));
    sum += weights[26] * metrics.horizontalAdvance(QChar(u' '));
    return sum / 1000;
}

void Printer::print(const QList<Item>& items, bool endLine) {
    if (!startOutput())
        return;
    const double height = lineHeight();
    for (const Item& item : items) {
        if (const auto* tab = std::get_if<Tab>(&item)) {
            const double target =
                (std::max(tab->column, 1) - 1) * d_->fontLayout().columnWidth() / d_->dpiX();
            if (d_->x > target + Tolerance)
                nextLine(height);
            d_->x = target;
        } else if (const auto* number = std::get_if<double>(&item)) {
            drawText(numberItem(*number));
        } else {
            drawText(std::get<QString>(item));
        }
        if (d_->phase != State::Phase::Open)
            return;
    }
    if (endLine)
        nextLine(height);
}

double Printer::currentX() const {
    return d_->x;
}

double Printer::currentY() const {
    return d_->y;
}

void Printer::setCurrentX(double inches) {
    if (d_->phase != State::Phase::Failed)
        d_->x = inches;
}

void Printer::setCurrentY(double inches) {
    if (d_->phase != State::Phase::Failed)
        d_->y = inches;
}

void Printer::picture(double width, double height, const QString& text,
                      const std::function<void(QPainter&, const QRectF&)>& paint) {
    if (!startOutput())
        return;
    const int line = markLine(height);
    if (!reachPage())
        return;
    const QRectF area((d_->x - d_->scaleLeft) * d_->dpiX(), d_->y * d_->dpiY(), width * d_->dpiX(),
                      height * d_->dpiY());
    d_->painter.save();
    paint(d_->painter, area);
    d_->painter.restore();
    PrintRecord record = recordHere(line);
    record.text = text;
    records_.append(record);
    d_->y += height;
    d_->x = 0;
}

void Printer::line() {
    if (!startOutput())
        return;
    const int line = markLine(0);
    if (!reachPage())
        return;
    const double px = (d_->x - d_->scaleLeft) * d_->dpiX();
    const double py = d_->y * d_->dpiY();
    d_->painter.save();
    d_->painter.setPen(QPen(Qt::black, RuleWidth * d_->dpiY()));
    d_->painter.drawLine(QPointF(px, py), QPointF(px + RuleLength * d_->dpiX(), py));
    d_->painter.restore();
    PrintRecord record = recordHere(line);
    record.rule = true;
    records_.append(record);
    d_->x += RuleLength;
}

int Printer::page() const {
    return d_->page;
}

void Printer::newPage() {
    if (!startOutput())
        return;
    addPage();
}

void Printer::endDoc() {
    d_->title.clear();
    if (d_->phase == State::Phase::Failed)
        d_->phase = State::Phase::Idle;
    if (d_->phase != State::Phase::Open)
        return;
    QString problem;
    if (!d_->painter.end())
        problem = QStringLiteral("The printout could not be finished.");
    const QString where = problem.isEmpty() ? finishDevice(problem) : QString();
    d_->releaseDevice();
    d_->file.reset();
    d_->phase = State::Phase::Idle;
    d_->page = 1;
    d_->x = 0;
    d_->y = 0;
    if (!problem.isEmpty()) {
        error_ = problem;
        return;
    }
    emit documentFinished(where);
}

void Printer::setDocumentTitle(const QString& title) {
    d_->title = title;
}

QString Printer::documentTitle() const {
    return d_->title.isEmpty() ? UntitledPrintout : d_->title;
}

QString Printer::pdfFileName(const QString& title, const QDateTime& time) {
    // Names come from what the teacher typed: a class called "Period 3/4" must not reach another folder,
    // and no character may be one that the file system or a file manager cannot show.
    QString safe;
    for (const char32_t c : title.toUcs4()) {
        const auto category = QChar::category(c);
        if (c == U'/' || c == U'\\')
            safe += u'-';
        else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                 category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
                 category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
                 QStringView(u":*?\"<>|").contains(QChar(c)))
            safe += u' ';
        else
            safe += QString::fromUcs4(&c, 1);
    }
    safe = safe.simplified();
    while (safe.startsWith(u'.') || safe.startsWith(u'-'))
        safe = safe.mid(1).trimmed();
    while (safe.toUtf8().size() > MaxTitleBytes)
        safe.chop(safe.size() > 1 && safe.back().isLowSurrogate() ? 2 : 1);
    safe = safe.trimmed();
    if (safe.isEmpty())
        safe = UntitledPrintout;
    return safe + QLatin1Char(' ') + time.toString(QStringLiteral("yyyy-MM-dd hh.mm")) +
           QStringLiteral(".pdf");
}

void Printer::setPdfPath(const QString& path) {
    d_->pdfPath = path;
}

QString Printer::pdfPath() const {
    return d_->pdfPath;
}

QString Printer::outputFile() const {
    return d_->outputFile;
}

int Printer::pageCount() const {
    // The device puts a page out once something is drawn on a later one, and the last one at the end; a
    // page that received nothing but empty lines after the last drawing is never put out.
    return d_->lineTops.isEmpty() ? 0 : d_->devicePage;
}

int Printer::linesLeft() const {
    if (d_->phase != State::Phase::Open)
        return 0;
    const double height = lineHeight();
    return height > 0 ? std::max(0, int(std::floor((d_->pageHeight() + Tolerance - d_->y) / height))) : 0;
}

QList<PrintRecord> Printer::lineRecords(int page, int line) const {
    QList<PrintRecord> found;
    for (const PrintRecord& record : records_)
        if (record.page == page && record.line == line)
            found.append(record);
    std::stable_sort(found.begin(), found.end(),
                     [](const PrintRecord& a, const PrintRecord& b) { return a.x < b.x - Tolerance; });
    return found;
}

QStringList Printer::pageLines(int page) const {
    QStringList lines;
    if (page < 1 || page > pageCount())
        return lines;
    for (int line = 0; line < d_->lineTops[page - 1].size(); ++line) {
        QStringList items;
        for (const PrintRecord& record : lineRecords(page, line))
            items.append(record.rule ? QStringLiteral("----") : record.text);
        lines.append(items.join(QLatin1Char(' ')));
    }
    return lines;
}

void Printer::DeviceRelease::operator()(QPagedPaintDevice* device) const {
    if (owned)
        delete device;
}

QPageLayout Printer::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

int Printer::resolution() const {
    return PdfResolution;
}

Printer::DevicePtr Printer::openDevice(QString& error) {
    const QString path = d_->pdfPath.isEmpty() ? newPdfPath(d_->title, error) : d_->pdfPath;
    if (path.isEmpty())
        return nullptr;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        error = QStringLiteral("The file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(path), file->errorString());
        return nullptr;
    }
    auto writer = std::make_unique<QPdfWriter>(file.get());
    writer->setResolution(resolution());
    writer->setPageLayout(pageLayout());
    writer->setTitle(documentTitle());
    writer->setCreator(QStringLiteral("Quillory"));
    d_->file = std::move(file);
    d_->outputFile = path;
    return writer;
}

QString Printer::finishDevice(QString& error) {
    if (!d_->file)
        return {};
    if (!d_->file->commit()) {
        error = QStringLiteral("The file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(d_->outputFile), d_->file->errorString());
        return {};
    }
    return QDir::toNativeSeparators(d_->outputFile);
}

// Opens a new printout when none is open; false when the printer has failed.
bool Printer::startOutput() {
    if (d_->phase == State::Phase::Open)
        return true;
    if (d_->phase == State::Phase::Failed)
        return false;
    keepPageBuffers();
    records_.clear();
    error_.clear();
    d_->lineTops = {{}};
    d_->page = 1;
    d_->devicePage = 1;
    QString problem;
    d_->device = openDevice(problem);
    if (!d_->device) {
        fail(problem.isEmpty() ? QStringLiteral("The printer could not be started.") : problem);
        return false;
    }
    if (!d_->painter.begin(d_->device.get())) {
        d_->releaseDevice();
        d_->file.reset();
        fail(QStringLiteral("The printer could not be started."));
        return false;
    }
    d_->phase = State::Phase::Open;
    return true;
}

// Ends the printout as failed; the printer takes new output again once control is back in the event loop.
void Printer::fail(const QString& message) {
    error_ = message;
    if (d_->painter.isActive())
        d_->painter.end();
    d_->releaseDevice();
    d_->file.reset();
    d_->phase = State::Phase::Failed;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (d_->phase == State::Phase::Failed)
                d_->phase = State::Phase::Idle;
        },
        Qt::QueuedConnection);
}

double Printer::lineHeight() const {
    return d_->fontLayout().metrics().height() / d_->dpiY();
}

// Makes the current height a line of the page (going to a new page when a line of the given height does
// not fit below it) and returns that line's index.
int Printer::markLine(double height) {
    if (d_->y > Tolerance && d_->y + height > d_->pageHeight() + Tolerance) {
        const double x = d_->x;
        addPage();
        d_->x = x;
    }
    QList<double>& tops = d_->lineTops[d_->page - 1];
    const auto at = std::lower_bound(tops.begin(), tops.end(), d_->y - Tolerance);
    const int index = int(at - tops.begin());
    if (at != tops.end() && *at <= d_->y + Tolerance)
        return index;
    const bool below = index == tops.size();
    tops.insert(index, d_->y);
    // A line above others moves their numbers down. The records are in page order, so only the last ones
    // can be on this page; a line below all others (the usual case) moves none.
    if (!below)
        for (auto record = records_.rbegin(); record != records_.rend() && record->page == d_->page; ++record)
            if (record->line >= index)
                ++record->line;
    return index;
}

// Brings the device to the page being built, putting out any pages in between.
bool Printer::reachPage() {
    while (d_->devicePage < d_->page) {
        if (!d_->device->newPage()) {
            fail(QStringLiteral("The printer could not start a new page."));
            return false;
        }
        ++d_->devicePage;
    }
    return true;
}

void Printer::nextLine(double height) {
    markLine(height);
    d_->y += height;
    d_->x = 0;
}

// Draws one text item at the print position and moves the position to its end.
void Printer::drawText(const QString& text) {
    if (text.isEmpty())
        return;
    FontLayoutCache& layout = d_->fontLayout();
    const int line = markLine(layout.metrics().height() / d_->dpiY());
    if (!reachPage())
        return;
    const FontLayoutCache::Shaped& shaped = layout.shaped(text);
    const QPointF baseline((d_->x - d_->scaleLeft) * d_->dpiX(),
                           d_->y * d_->dpiY() + layout.metrics().ascent());
    d_->painter.setPen(Qt::black);
    if (d_->font.underline()) {
        // The painter draws the underline with the text; glyph runs would need it drawn apart.
        d_->painter.setFont(d_->font);
        d_->painter.drawText(baseline, text);
    } else {
        // The glyphs laid out once for this text, so that it is not shaped again for every drawing.
        const QPointF origin(baseline.x(), baseline.y() - shaped.ascent);
        for (const QGlyphRun& run : shaped.runs)
            if (!run.glyphIndexes().isEmpty())
                d_->painter.drawGlyphRun(origin, run);
    }
    PrintRecord record = recordHere(line);
    record.text = text;
    record.bold = d_->font.bold();
    record.underline = d_->font.underline();
    records_.append(record);
    d_->x += shaped.advance / d_->dpiX();
}

// A record of what is drawn at the print position on the given line of the current page.
PrintRecord Printer::recordHere(int line) const {
    PrintRecord record;
    record.page = d_->page;
    record.line = line;
    record.x = d_->x;
    record.y = d_->y;
    return record;
}

// Starts the next page at its top; the device follows when something is drawn on it.
void Printer::addPage() {
    ++d_->page;
    d_->lineTops.append(QList<double>());
    d_->x = 0;
    d_->y = 0;
}
