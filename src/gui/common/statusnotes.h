#pragma once

#include <QObject>
#include <QString>

class QStatusBar;

// The status bar's notes on where files went: "Saved to <full path>" after a save, a copy, a backup or an
// export, and "Printout sent to <where>" after a printout. While the note names a PDF file, a click on the
// status bar opens that file with the desktop's viewer. A note speaks of the open document: it is taken
// away when that document closes or another one opens.
class StatusNotes : public QObject {
    Q_OBJECT
public:
    explicit StatusNotes(QStatusBar* bar);

    void showSaved(const QString& path);
    void showPrintout(const QString& where);
    // Takes the note away if the status bar still shows it (other messages stay).
    void clear();
    // The PDF file that a click opens now, or an empty text.
    QString clickablePdf() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text, const QString& pdf);

    QStatusBar* bar_;
    QString pdf_;
    QString pdfText_;
};
