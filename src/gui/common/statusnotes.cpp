/*
 * Writes notes to a status bar, lets a click open the PDF a note names, and passes each message on
 * to screen readers. pdf_ is the file a click opens and pdfText_ the last note; once the bar's
 * text differs from that note, the click is withdrawn.
 */
#include "gui/common/statusnotes.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStatusBar>
#include <QUrl>

StatusNotes::StatusNotes(QStatusBar* bar) : QObject(bar), bar_(bar) {
    bar_->installEventFilter(this);
    // Gives the bar its accessible name from the start, before any message changes.
    announce(bar_->currentMessage());
    connect(bar_, &QStatusBar::messageChanged, this, &StatusNotes::announce);
    // Another message (or none) takes the click away from the PDF.
    connect(bar_, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (!pdf_.isEmpty() && text != pdfText_) {
            pdf_.clear();
            bar_->unsetCursor();
            bar_->setToolTip(QString());
        }
    });
}

void StatusNotes::showSaved(const QString& path) {
    show(QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
         QString());
}

void StatusNotes::showPrintout(const QString& where) {
    const QFileInfo file(where);
    // The file must exist, so a printer whose name merely ends in ".pdf" gets a plain note.
    const bool pdf = file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 && file.isFile();
    if (!pdf) {
        show(QStringLiteral("Printout sent to %1").arg(where), QString());
        return;
    }
    const QString path = file.absoluteFilePath();
    show(QStringLiteral("Printout sent to %1 (click to open)").arg(QDir::toNativeSeparators(path)), path);
}

void StatusNotes::clear() {
    if (!pdfText_.isEmpty() && bar_->currentMessage() == pdfText_)
        bar_->clearMessage();
    // Emptied only after clearMessage(): the change handler compares the bar's empty text with
    // pdfText_, and if both were empty it would leave pdf_ clickable.
    pdfText_.clear();
}

QString StatusNotes::clickablePdf() const {
    return pdf_;
}

void StatusNotes::show(const QString& text, const QString& pdf) {
    // showMessage() emits messageChanged while pdfText_ still holds the old note; a pdf_ set
    // before it would be wiped by the handler.
    pdf_.clear();
    bar_->showMessage(text);
    pdf_ = pdf;
    pdfText_ = text;
    if (pdf_.isEmpty()) {
        bar_->unsetCursor();
        bar_->setToolTip(QString());
    } else {
        bar_->setCursor(Qt::PointingHandCursor);
        bar_->setToolTip(QStringLiteral("Open %1").arg(QDir::toNativeSeparators(pdf_)));
    }
}

bool StatusNotes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::MouseButtonRelease && !pdf_.isEmpty() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(pdf_));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// An empty message only resets the name; it raises no alert.
void StatusNotes::announce(const QString& text) {
    const QString name = text.isEmpty() ? QStringLiteral("Status bar") : text;
    if (bar_->accessibleName() != name)
        bar_->setAccessibleName(name); // which tells screen readers of the new name
    if (text.isEmpty())
        return;
    QAccessibleEvent alert(bar_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit announced(text);
}
