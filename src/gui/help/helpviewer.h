#pragma once

#include "gui/help/helpindex.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;

// The help window: the manual's pages in a small browser with Contents, Back and Forward, beside a
// keyword index with a search box. It is a window of its own that stays open beside the program; showing
// it again brings it to the front. The pages are HTML files in the manual's folder (HelpFolder), read
// when the window is created. The pages follow the desktop's palette, dark or light; their links keep the
// palette's link hue, made readable on its background. In the page, Tab goes from link to link (Enter follows
// one) and Ctrl+Tab leaves the page at once.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // folder: where the manual is; empty to look in the program's own and installed folders.
    explicit HelpViewer(QWidget* parent = nullptr, const QString& folder = QString());

    // Shows the contents page.
    void showContents();
    // Shows the keyword search with keyword typed in the search box (nothing typed for an empty keyword)
    // and the matching index entries listed; a keyword that matches shows its page as well.
    void showSearch(const QString& keyword = QString());
    // Shows a page of the manual by its file name, such as "backup.html", or a place on it
    // ("modes.html#grades").
    void showPage(const QString& page);
    // Shows the page as showPage does and brings the window to the front.
    void showTopic(const QString& page);

    // The manual's folder, empty when no manual was found.
    QString folder() const { return folder_; }
    // The file name of the page shown, empty while none is.
    QString currentPage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the pages' links a colour that reads on the palette's background; true when it changed.
    bool followPalette();
    void listMatches(const QString& text);
    void openItem(QListWidgetItem* item);
    void bringToFront();
    void showMissingManual();

    QString folder_;
    HelpIndex index_;
    QPushButton* contents_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QLineEdit* keyword_ = nullptr;
    QListWidget* topics_ = nullptr;
    QPushButton* display_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};
