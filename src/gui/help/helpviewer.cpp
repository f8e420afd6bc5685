/*
 * Joins a keyword list and a page browser in one window. The Contents button, the list and the
 * public calls lead to showPage(), while links, Back and Forward are handled by the browser
 * itself. The browser's source is the sole record of the current page, and currentPage() reads it
 * back from there. The list is refilled by listMatches(), which stores each entry's file name in
 * its item for openItem() to use.
 */
#include "gui/help/helpviewer.h"

#include "gui/common/readablecolour.h"
#include "gui/help/helpfolder.h"

#include <algorithm>

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

// The folder is settled here for the window's lifetime; a manual that turns up in another
// candidate folder later is found only by a new window.
HelpViewer::HelpViewer(QWidget* parent, const QString& folder)
    : QWidget(parent, Qt::Window), folder_(folder.isEmpty() ? HelpFolder::find() : folder) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Quillory Help"));
    // An empty path would mean the current directory to QDir, and its HTML files would be indexed,
    // so the index then stays empty.
    if (!folder_.isEmpty())
        index_ = HelpIndex(folder_);

    contents_ = new QPushButton(QStringLiteral("&Contents"), this);
    contents_->setObjectName(QStringLiteral("contentsButton"));
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    back_->setObjectName(QStringLiteral("backButton"));
    // Back and Forward start disabled because there is no history yet; the browser's availability
    // signals switch them from then on.
    back_->setEnabled(false);
    forward_ = new QPushButton(QStringLiteral("&Forward"), this);
    forward_->setObjectName(QStringLiteral("forwardButton"));
    forward_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();

    auto* searchPane = new QWidget(this);
    auto* search = new QVBoxLayout(searchPane);
    search->setContentsMargins(0, 0, 0, 0);
    auto* prompt = new QLabel(QStringLiteral("&Type a word to look for:"), searchPane);
    keyword_ = new QLineEdit(searchPane);
    keyword_->setObjectName(QStringLiteral("keywordEdit"));
    keyword_->setClearButtonEnabled(true);
    prompt->setBuddy(keyword_);
    topics_ = new QListWidget(searchPane);
    topics_->setObjectName(QStringLiteral("topicList"));
    topics_->setAccessibleName(QStringLiteral("Help topics"));
    display_ = new QPushButton(QStringLiteral("&Display"), searchPane);
    display_->setObjectName(QStringLiteral("displayButton"));
    search->addWidget(prompt);
    search->addWidget(keyword_);
    search->addWidget(topics_, 1);
    search->addWidget(display_);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    browser_->setAccessibleName(QStringLiteral("Help page"));
    browser_->installEventFilter(this);
    // Must come before the first page is loaded, since a default style sheet applies only to HTML
    // set after it.
    followPalette();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(searchPane);
    splitter->addWidget(browser_);
    // Extra width goes to the page; the search pane keeps its own when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 580});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(820, 580);

    connect(contents_, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // The title can be read here because the signal comes after the new document is loaded.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Quillory Help")
                                       : QStringLiteral("Quillory Help - ") + title);
    });
    // textEdited reports typing but not setText(), so code that fills the box has to call
    // listMatches() itself.
    connect(keyword_, &QLineEdit::textEdited, this, &HelpViewer::listMatches);
    connect(keyword_, &QLineEdit::returnPressed, this, [this] { openItem(topics_->currentItem()); });
    connect(topics_, &QListWidget::itemActivated, this, &HelpViewer::openItem);
    connect(topics_, &QListWidget::itemClicked, this, &HelpViewer::openItem);
    connect(display_, &QPushButton::clicked, this, [this] { openItem(topics_->currentItem()); });

    // Fills the list with the whole index before anything is typed.
    listMatches(QString());
}

// In the palette test, followPalette() stands before the check of the source, so the link colour
// is updated even while there is no page to reload.
bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    // The page is drawn anew in the colours of a new palette (the browser's own, once it has it).
    if (watched == browser_ && event->type() == QEvent::PaletteChange && followPalette() &&
        !browser_->source().isEmpty())
        browser_->reload();
    // Tab walks the page's links and leaves the page after the last one; Ctrl+Tab (Ctrl+Shift+Tab) leaves
    // it at once for the next (previous) control.
    if (watched == browser_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held; both mean
            // backwards.
            const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
            // Called on this window rather than on the browser, whose own version would step
            // through the links.
            QWidget::focusNextPrevChild(!back);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool HelpViewer::followPalette() {
    // The pages name no colours of their own: text and background are the palette's. Only the links get a
    // colour of the palette's link hue that reads on its background, dark or light.
    const QPalette& palette = browser_->palette();
    const QColor link = ReadableColour::on(palette.color(QPalette::Link), palette.color(QPalette::Base));
    const QString css = QStringLiteral("a { color: %1; }").arg(link.name());
    // An unchanged link colour reports false and spares the reload, which many palette events
    // would otherwise cause.
    if (browser_->document()->defaultStyleSheet() == css)
        return false;
    browser_->document()->setDefaultStyleSheet(css);
    return true;
}

void HelpViewer::showContents() {
    showPage(HelpFolder::ContentsPage);
    bringToFront();
}

void HelpViewer::showSearch(const QString& keyword) {
    // Sets the text without a textEdited signal, hence the explicit listMatches() next.
    keyword_->setText(keyword);
    listMatches(keyword);
    // A blank keyword has a current row too, the first of the full list, so it is tested
    // separately to keep that page from opening. The contents page then appears only if no page is
    // shown yet.
    if (!keyword.trimmed().isEmpty() && topics_->currentItem())
        openItem(topics_->currentItem());
    else if (currentPage().isEmpty())
        showPage(HelpFolder::ContentsPage);
    bringToFront();
    keyword_->setFocus(Qt::OtherFocusReason);
    // With the keyword selected, the next typing replaces it.
    keyword_->selectAll();
}

// "modes.html#grades" has its hash at 10, so the file is the first 10 characters and the place is
// what follows position 11. Without a hash the position is -1, and left(-1) returns the whole
// name.
void HelpViewer::showPage(const QString& page) {
    const qsizetype hash = page.indexOf(u'#');
    const QString file = page.left(hash);
    const QString path = QDir(folder_).filePath(file);
    // Tested at each call, so a manual removed while the window is open brings up the explanation.
    if (folder_.isEmpty() || !QFileInfo(QDir(folder_).filePath(HelpFolder::ContentsPage)).isFile())
        showMissingManual();
    else if (!QFileInfo(path).isFile())
        browser_->setHtml(
            QStringLiteral("<h2>Page not found</h2><p>The page %1 is missing from the manual.</p>")
                .arg(file.toHtmlEscaped()));
    else {
        // The place is set apart from the path because fromLocalFile() would treat a '#' as part
        // of the file name.
        QUrl url = QUrl::fromLocalFile(path);
        if (hash >= 0)
            url.setFragment(page.mid(hash + 1));
        browser_->setSource(url);
    }
}

void HelpViewer::showTopic(const QString& page) {
    showPage(page);
    bringToFront();
}

// The folder and any "#place" are dropped, so two places on one page count as the same page.
QString HelpViewer::currentPage() const {
    return QFileInfo(browser_->source().toLocalFile()).fileName();
}

void HelpViewer::listMatches(const QString& text) {
    const QList<HelpIndex::Entry> found = index_.matching(text);
    // Deletes the old items; no item pointer may be kept across this call.
    topics_->clear();
    for (const HelpIndex::Entry& entry : found) {
        // A keyword that several pages share is told apart by the page's title.
        const auto shared = std::count_if(found.begin(), found.end(), [&](const HelpIndex::Entry& other) {
            return other.keyword.compare(entry.keyword, Qt::CaseInsensitive) == 0;
        });
        // If two pages share "Print", they read "Print (Grade report)" and "Print (Lesson print)".
        // An entry that is itself the page's title needs no such addition.
        const bool titled = shared > 1 && entry.keyword != entry.title;
        auto* item = new QListWidgetItem(
            titled ? QStringLiteral("%1 (%2)").arg(entry.keyword, entry.title) : entry.keyword, topics_);
        item->setData(Qt::UserRole, entry.page);
        item->setToolTip(entry.title);
    }
    // Rows and positions in found agree because each entry adds one item in order. With nothing
    // found the row is -1, which leaves no current item.
    topics_->setCurrentRow(HelpIndex::bestMatch(found, text));
    display_->setEnabled(!found.isEmpty());
}

void HelpViewer::openItem(QListWidgetItem* item) {
    // A click can both select and activate an entry: its page is shown, and entered in the history, once.
    if (item && item->data(Qt::UserRole).toString() != currentPage())
        showPage(item->data(Qt::UserRole).toString());
}

void HelpViewer::bringToFront() {
    // show() alone would leave a minimised window minimised.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

// A folder given to the constructor may not be among the candidates; it is then listed first, as
// the place actually used.
void HelpViewer::showMissingManual() {
    QStringList folders = HelpFolder::candidates();
    if (!folder_.isEmpty() && !folders.contains(folder_))
        folders.prepend(folder_);
    QString places;
    // Escaped because a folder name may hold characters such as '&' that mean something in HTML.
    for (const QString& folder : folders)
        places += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
    // Both values go into one arg() call, so a "%2" inside a folder name isn't taken for a
    // placeholder.
    browser_->setHtml(QStringLiteral("<h2>The manual is missing</h2><p>Quillory could not find its manual. "
                                     "It looks for the folder that holds the page %1 in these places:</p>"
                                     "<ul>%2</ul><p>Installing Quillory again puts the manual back.</p>")
                          .arg(HelpFolder::ContentsPage, places));
}
