#pragma once

#include <QObject>
#include <QString>

class QStatusBar;

// The status bar's notes on where files went: "Saved to <full path>" after a save, a copy, a backup or an
// export, and "Printout sent to <where>" after a printout. While the note names a PDF file, a click on the
// status bar opens that file with the desktop's viewer. A note speaks of the open document: it is taken
// away when that document closes or another one opens.
// Every message the status bar shows, a note or another, is told to screen readers: the bar is named by its
// message ("Status bar" while it has none) and a new message is sent as an alert, so that it is spoken.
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

signals:
    // A message was told to screen readers (as an alert, where one listens).
    void announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text, const QString& pdf);
    void announce(const QString& text);

    QStatusBar* bar_;
    QString pdf_;
    QString pdfText_;
};
