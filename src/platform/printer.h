#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <variant>

class QPagedPaintDevice;
class QPainter;

// One thing the printer drew, kept so that a printout can be read back.
struct PrintRecord {
    int page = 1;      // page number, from 1
    int line = 0;      // line on the page, from 0: how many line ends came before it on this page
    double x = 0;      // inches from the left margin (x = 0 is 0.75 inch inside the printable area)
    double y = 0;      // inches from the top of the printable area
    QString text;      // empty for a rule drawn by Line()
    bool bold = false;
    bool underline = false;
    bool rule = false; // a 6.5-inch horizontal rule
};

// The page printer that every printout uses: inch units, a left margin set by ScaleLeft, one current font,
// print statements made of items joined directly with Tab(n) columns, and pages. It lays the text out and
// paints it through QPainter on a paged device that openDevice() supplies; it also records what it drew.
// Output starts with the first thing printed and ends with EndDoc(). After a failure every further call
// does nothing, and ok() / error() tell the caller what went wrong.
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
    ~Printer() override;

    void setScaleMode(int mode);     // 5: inches (the only mode used)
    void setScaleLeft(double left);  // -0.75: x = 0 lies 0.75 inch right of the printable area's edge
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontUnderline(bool underline);
    QString fontName() const;
    double fontSize() const;
    bool fontBold() const;
    bool fontUnderline() const;

    // One print statement. With endLine the statement ends the line; otherwise the position stays after
    // the last item (a trailing ";"). No items with endLine prints an empty line.
    void Print(const QList<Item>& items = {}, bool endLine = true);

    double CurrentX() const;
    double CurrentY() const;
    void setCurrentX(double inches);
    void setCurrentY(double inches);

    void Line();      // a 6.5-inch rule from the current position
    int Page() const; // the page being built, from 1
    void NewPage();
    void EndDoc();    // ends the printout and hands it to the printer

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // What the last printout drew (kept until the next printout starts).
    const QList<PrintRecord>& records() const { return records_; }
    int pageCount() const;
    // The text lines of a page, in line order; lines with nothing drawn are empty, items on one line are
    // joined in x order with single blanks, and a rule reads as "----".
    QStringList pageLines(int page) const;

signals:
    // Emitted by EndDoc() when a printout has been handed over; where names the printer or the file.
    void documentFinished(const QString& where);

protected:
    // Supplies the device for a new printout. Returns nullptr and sets error on failure. The base class
    // writes a PDF file at pdfPath().
    virtual QPagedPaintDevice* openDevice(QString& error);
    // Called after the painter has ended; returns where the printout went (for documentFinished).
    virtual QString finishDevice();
    // The PDF file the base class writes; the default is a new file under the user's documents folder.
    virtual QString pdfPath();

private:
    struct State;
    std::unique_ptr<State> d;
    QList<PrintRecord> records_;
    QString error_;
};
