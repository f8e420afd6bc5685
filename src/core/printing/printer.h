#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <variant>

class QDateTime;
class QFontMetricsF;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// One thing the printer drew, kept so that a printout can be read back.
struct PrintRecord {
    int page = 1; // page number, from 1
    int line = 0; // line on the page, from 0, counted top to bottom (see Printer::pageLines)
    double x = 0; // inches from the left margin (x = 0 is 0.75 inch inside the printable area)
    double y = 0; // inches from the top of the printable area (the top of the line)
    QString text; // empty for a rule drawn by Line()
    bool bold = false;
    bool underline = false;
    bool rule = false; // a 6.5-inch horizontal rule
};

// The page printer that every printout uses: inch units, a left margin set by ScaleLeft, one current font,
// print statements made of items joined directly with Tab(n) columns, and pages. It lays the text out and
// paints it through QPainter on a paged device that openDevice() supplies; it also records what it drew.
//
// A printout starts with its first output (Print, Line or NewPage) and ends with EndDoc(). A text that
// would run past the bottom of the page goes to the top of a new page. A last page that received nothing
// but empty lines is not put out as a blank sheet.
//
// Failures: when the device cannot be opened or written, ok() turns false and error() describes the fault.
// Output calls then do nothing for the rest of that printout, that is until EndDoc() or until control
// returns to the event loop; the next output after that starts a fresh attempt. ok() and error() keep
// telling about the failure until then.
class Printer : public QObject {
    Q_OBJECT
public:
    // One item of a print statement: a text, a number (printed with a leading blank or minus sign and a
    // trailing blank) or a move to column n.
    struct Tab {
        int column;
    };
    using Item = std::variant<QString, double, Tab>;

    explicit Printer(QObject* parent = nullptr);

    // The width of one print column for a font, in the metrics' pixels: the average character width as
    // text fonts have long defined it (the frequency-weighted width of the lower-case letters and the
    // blank). Times New Roman and its metric twin Liberation Serif both give 0.40 em; the font's own
    // averageCharWidth() follows a newer rule that averages every glyph (0.55 em for Liberation Serif)
    // and would push the right-hand columns of a printout off the page.
    static double columnWidth(const QFontMetricsF& metrics);
    ~Printer() override;

    // Settings; they stay as set from one printout to the next.
    void setScaleMode(int mode);    // 5: inches, the only mode supported; other values are ignored
    void setScaleLeft(double left); // -0.75: x = 0 lies 0.75 inch right of the printable area's edge
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontUnderline(bool underline);
    int scaleMode() const;
    double scaleLeft() const;
    QString fontName() const;
    double fontSize() const;
    bool fontBold() const;
    bool fontUnderline() const;
    QFont font() const; // the font the next text is printed in

    // One print statement. With endLine the statement ends the line; otherwise the position stays after
    // the last item (a trailing ";"). No items with endLine prints an empty line.
    void print(const QList<Item>& items = {}, bool endLine = true);

    // The print position in inches: x from the left margin, y from the top of the printable area.
    double currentX() const;
    double currentY() const;
    void setCurrentX(double inches);
    void setCurrentY(double inches);

    // A picture of width by height inches at the print position, on a new page when it does not fit below
    // it. paint draws it on the page, in the device's pixels, inside area; it is drawn as vectors, so it is
    // as sharp as the device. It reads back as one line holding text; the position moves below it.
    void picture(double width, double height, const QString& text,
                 const std::function<void(QPainter& painter, const QRectF& area)>& paint);
    void line();      // a 6.5-inch rule from the current position; the position moves to its right end
    int page() const; // the page being built, from 1
    void newPage();   // ends the page; output goes on at the top of the next page
    void endDoc();    // ends the printout and hands it to the printer

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // What the next printout holds ("Period 3 Science - Grand Averages"), set by the printout before its
    // first output: it names the print job and the PDF file. EndDoc() empties it; an untitled printout is
    // "Quillory printout".
    void setDocumentTitle(const QString& title);
    QString documentTitle() const;
    // The name of a new PDF file for a printout titled title, made at time: the title made safe for a file
    // name (no folder separators, control or reserved characters, a length the file system takes), the
    // date and the minute: "Period 3 Science - Grand Averages 2026-12-14 05.24.pdf".
    static QString pdfFileName(const QString& title, const QDateTime& time);

    // The PDF file the base printer writes. Empty (the default): a new file named by pdfFileName() in the
    // folder "Quillory" of the user's documents folder for every printout.
    void setPdfPath(const QString& path);
    QString pdfPath() const;
    // The PDF file of the last printout written as PDF (empty when none).
    QString outputFile() const;

    // What the last printout drew (kept until the next printout starts).
    const QList<PrintRecord>& records() const { return records_; }
    // The pages the last printout put out (a last page that received nothing but empty lines is not
    // counted); 0 before the first printout.
    int pageCount() const;
    // While a printout is open: how many lines of the current font still fit below the print position on
    // the page being built (a line that does not fit goes to the next page); 0 otherwise.
    int linesLeft() const;
    // The text lines of a page, top to bottom. A line is a height at which a print statement printed or
    // ended a line (going back with setCurrentY prints on the same line again). Lines with nothing drawn
    // are empty; the items of a line are joined in x order with single blanks; a rule reads as "----".
    QStringList pageLines(int page) const;
    // The items drawn on one line of a page (see pageLines), in x order.
    QList<PrintRecord> lineRecords(int page, int line) const;

    // The page a printout is laid out on, and the device's dots per inch: what a preview must copy to show
    // the same pages. The base class prints on Letter paper without margins at 1200 dots per inch.
    virtual QPageLayout pageLayout() const;
    virtual int resolution() const;

signals:
    // Emitted by EndDoc() when a printout has been handed over; where names the printer or the file.
    void documentFinished(const QString& where);

protected:
    // How the printer lets go of a printout's device: it deletes a device it made and leaves a lent one
    // (a preview's, which lives on after the printout) to its owner.
    struct DeviceRelease {
        bool owned = true;
        DeviceRelease() = default;
        explicit DeviceRelease(bool isOwned) : owned(isOwned) {}
        template <class T> DeviceRelease(std::default_delete<T> /*unused*/) {}
        void operator()(QPagedPaintDevice* device) const;
    };
    using DevicePtr = std::unique_ptr<QPagedPaintDevice, DeviceRelease>;
    static DevicePtr lentDevice(QPagedPaintDevice* device) { return DevicePtr(device, DeviceRelease(false)); }

    // Supplies the device for a new printout; returns nullptr and sets error (a readable sentence) on
    // failure. The base class writes a PDF of pageLayout() at pdfPath() or a new file.
    virtual DevicePtr openDevice(QString& error);
    // Called after the painter has ended, before the device is released; returns where the printout went
    // (for documentFinished), or sets error when it could not be delivered.
    virtual QString finishDevice(QString& error);

private:
    bool startOutput();
    void fail(const QString& message);
    double lineHeight() const;
    int markLine(double height);
    bool reachPage();
    void nextLine(double height);
    void drawText(const QString& text);
    PrintRecord recordHere(int line) const;
    void addPage();

    struct State;
    std::unique_ptr<State> d_;
    QList<PrintRecord> records_;
    QString error_;
};
