// The help window on the real manual, found next to this test program as it is next to Quillory in the
// build tree: contents, keyword search, and links that all lead to pages.

#include "gui/app/mainwindow.h"
#include "gui/common/readablecolour.h"
#include "gui/help/helpfolder.h"
#include "gui/help/helpviewer.h"
#include "gui/keyboardwalk.h"
#include "gui/palettes.h"
#include "testutil.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace TestUtil;

// Runs the help window against the HTML pages of the manual and checks both the window and the
// pages themselves. Two kinds of evidence are compared: the raw HTML, read from the viewer's
// folder and searched for links and phrases, and the document the browser has loaded, with its
// title, text, focus and colours. The tests build their own viewer, usually show it through one of
// its entry points, and wait for the window before they rely on focus or painting. The palette is
// shared by the whole application, so the test that changes it puts the old one back.
class TestHelpViewer : public QObject {
    Q_OBJECT

    static QString readPage(const QString& path) {
        QFile file(path);
        // A page that cannot be read gives an empty string, in which no link or phrase is found,
        // so the checks that look for one fail on it.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The local pages a page links to, without their anchors.
    static QStringList linkedPages(const QString& html) {
        // The first group stops at the quote or the hash: modes.html#grades gives modes.html,
        // while a bare #grades gives an empty name and is skipped below. Only double-quoted links
        // match. A full web address would be taken for a file name too.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
        QStringList pages;
        for (const QRegularExpressionMatch& match : href.globalMatch(html)) {
            if (!match.captured(1).isEmpty())
                pages << match.captured(1);
        }
        // A page linked twice is listed twice. The walk through the links with Tab counts on that,
        // since each link is a stop of its own.
        return pages;
    }

    // The texts of the page shown that have a colour of their own (links excepted) or do not reach 4.5 : 1
    // against the page's background; anchors counts the links seen.
    static QStringList colourProblems(QTextBrowser* browser, const QString& page, int* anchors = nullptr) {
        // The colours are read from the browser at each call, so a caller that changes the palette
        // must wait until the browser has taken it over.
        const QColor base = browser->palette().color(QPalette::Base);
        const QColor text = browser->palette().color(QPalette::Text);
        QStringList problems;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // A fragment without a foreground brush sets no colour and is drawn in the
                // palette's text colour, which is then the one to measure.
                const bool own = format.foreground().style() != Qt::NoBrush;
                const QColor colour = own ? format.foreground().color() : text;
                // The count goes by fragments: a link whose text changes format halfway adds two.
                if (anchors && format.isAnchor())
                    ++*anchors;
                // Plain text with its own colour is reported whatever its contrast, because it
                // could not follow a change of palette. Links may have their own colour and are
                // judged by contrast alone.
                if (!format.isAnchor() && own)
                    problems << page + QStringLiteral(": \"%1\" has a colour of its own")
                                           .arg(it.fragment().text().left(30));
                else if (ReadableColour::contrast(colour, base) < ReadableColour::MinimumContrast)
                    problems << page + QStringLiteral(": \"%1\" in %2 on %3")
                                           .arg(it.fragment().text().left(30), colour.name(), base.name());
            }
        return problems;
    }

private slots:
    void findsTheManualNextToTheProgram() {
        HelpViewer viewer;
        QCOMPARE(viewer.folder(),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help")));
        QCOMPARE(viewer.objectName(), QStringLiteral("HelpViewer"));
    }

    void opensOnTheContents() {
        HelpViewer viewer;
        viewer.showContents();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.currentPage(), HelpFolder::ContentsPage);
        auto* browser = child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Quillory Help Contents"));
    }

    void opensTheSearchWithNothingTyped() {
        HelpViewer viewer;
        viewer.showSearch(QString());
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto* keyword = child<QLineEdit>(&viewer, QStringLiteral("keywordEdit"));
        QVERIFY(keyword->text().isEmpty());
        // The focus settles only when the window becomes active, which can be later than its first
        // exposure, hence the repeated try.
        QTRY_VERIFY(keyword->hasFocus());
        // With an empty keyword the list must not be narrowed, so a large count is expected here.
        QVERIFY(child<QListWidget>(&viewer, QStringLiteral("topicList"))->count() > 40);
        QCOMPARE(viewer.currentPage(), HelpFolder::ContentsPage);
    }

    // Each row names the one page that must be on show after the search, so a new page that suits
    // a keyword better can break a row. The keywords mix upper and lower case, whole phrases, and
    // signs such as those in Ctrl+0, --export-csv and Replace it?, which have to be found as they
    // are typed. Several words may share a page: undo, Redo, Ctrl+Z and Edit menu all lead to
    // undo.html.
    void aKeywordLeadsToItsPage_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("page");
        QTest::newRow("backup") << "backup"
                                << "backup.html";
        QTest::newRow("restore") << "Restore"
                                 << "backup.html";
        QTest::newRow("drop a grade") << "drop"
                                      << "editgrid.html";
        QTest::newRow("grade entry") << "grade entry"
                                     << "gradeentry.html";
        QTest::newRow("class grade") << "ClassGrade"
                                     << "gradeentry.html";
        QTest::newRow("failing limit") << "failing limit"
                                       << "editgrid.html";
        QTest::newRow("rounded averages") << "rounded"
                                          << "averages.html";
        QTest::newRow("deleting files") << "delete"
                                        << "deletion.html";
        QTest::newRow("period names") << "custom"
                                      << "newplan.html";
        QTest::newRow("page up in the editor") << "Page Up"
                                               << "lessoneditor.html";
        QTest::newRow("progress report") << "progress report"
                                         << "gradereport.html";
        QTest::newRow("disclaimer") << "disclaimer"
                                    << "about.html";
        QTest::newRow("a word found only in the text") << "chalkboard"
                                                       << "profile.html";
        QTest::newRow("CSV") << "CSV"
                             << "export.html";
        QTest::newRow("export") << "export"
                                << "export.html";
        QTest::newRow("zoom") << "zoom"
                              << "zoom.html";
        QTest::newRow("zoom key") << "Ctrl+0"
                                  << "zoom.html";
        QTest::newRow("command line") << "command line"
                                      << "commandline.html";
        QTest::newRow("export option") << "--export-csv"
                                       << "commandline.html";
        QTest::newRow("F1") << "F1"
                            << "help.html";
        QTest::newRow("a new file over an old one") << "Replace it?"
                                                    << "commands.html";
        QTest::newRow("undo") << "undo"
                              << "undo.html";
        QTest::newRow("redo") << "Redo"
                              << "undo.html";
        QTest::newRow("undo key") << "Ctrl+Z"
                                  << "undo.html";
        QTest::newRow("edit menu") << "Edit menu"
                                   << "undo.html";
        QTest::newRow("keyboard") << "keyboard"
                                  << "keyboard.html";
        QTest::newRow("screen reader") << "screen reader"
                                       << "keyboard.html";
        QTest::newRow("high contrast") << "high contrast"
                                       << "keyboard.html";
        QTest::newRow("without a mouse") << "without a mouse"
                                         << "keyboard.html";
        QTest::newRow("grade tab keys") << "Ctrl+Tab"
                                        << "keyboard.html";
    }

    void aKeywordLeadsToItsPage() {
        QFETCH(QString, keyword);
        QFETCH(QString, page);
        HelpViewer viewer;
        viewer.showSearch(keyword);
        // There is no waiting here: the page must be chosen by the time showSearch returns.
        QCOMPARE(viewer.currentPage(), page);
    }

    void typingAndEnterShowsThePage() {
        HelpViewer viewer;
        viewer.showSearch();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto* keyword = child<QLineEdit>(&viewer, QStringLiteral("keywordEdit"));
        QTest::keyClicks(keyword, QStringLiteral("name entry"));
        QCOMPARE(viewer.currentPage(), HelpFolder::ContentsPage); // typing alone only narrows the list
        // Enter takes the viewer from the narrowed list to the page, and the next line expects the
        // page at once.
        QTest::keyClick(keyword, Qt::Key_Return);
        QCOMPARE(viewer.currentPage(), QStringLiteral("nameentry.html"));
    }

    void everyLinkLeadsToAPageAndEveryPageIsInTheContents() {
        // The temporary viewer serves only to tell the folder; the QDir keeps the path after it is
        // gone.
        const QDir folder(HelpViewer().folder());
        const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
        // Without a lower bound an empty or wrong folder would pass, as the loops below would have
        // nothing to check.
        QVERIFY(pages.size() > 15);
        for (const QString& page : pages) {
            // Links are looked up relative to the manual's folder, which suits pages that all lie
            // side by side in it.
            for (const QString& link : linkedPages(readPage(folder.filePath(page))))
                QVERIFY2(folder.exists(link), qPrintable(page + QStringLiteral(" links to missing ") + link));
        }
        const QStringList contents = linkedPages(readPage(folder.filePath(HelpFolder::ContentsPage)));
        for (const QString& page : pages) {
            // The contents page is the one page that need not link to itself.
            if (page != HelpFolder::ContentsPage)
                QVERIFY2(contents.contains(page),
                         qPrintable(page + QStringLiteral(" is not in the contents")));
        }
    }

    // The title of a row is compared twice, with an index entry and with the title of the loaded
    // document, so rewording a page's title means changing its row as well.
    void theNewPagesAreInTheContentsAndTheIndex_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("export") << "export.html"
                                << "Exporting a class as a CSV table";
        QTest::newRow("zoom") << "zoom.html"
                              << "Making Quillory larger or smaller";
        QTest::newRow("command line") << "commandline.html"
                                      << "Starting Quillory from a command line";
        QTest::newRow("undo") << "undo.html"
                              << "Undo and Redo: taking back a change";
        QTest::newRow("keyboard") << "keyboard.html"
                                  << "Using Quillory with the keyboard only and with a screen reader";
    }
    void theNewPagesAreInTheContentsAndTheIndex() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        HelpViewer viewer;
        const QDir folder(viewer.folder());
        QVERIFY(linkedPages(readPage(folder.filePath(HelpFolder::ContentsPage))).contains(page));
        // Listed in the index under its title, and shown with that title.
        const HelpIndex index(viewer.folder());
        // One entry has to match in both page and title. Other entries for the same page, under
        // other keywords, do no harm.
        QVERIFY(std::any_of(index.entries().begin(), index.entries().end(),
                            [&](const HelpIndex::Entry& e) { return e.page == page && e.keyword == title; }));
        // The viewer is not shown before this call and the test does not wait for a window: the
        // title belongs to the loaded document, not to what is painted.
        viewer.showPage(page);
        QCOMPARE(child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"))->documentTitle(), title);
    }

    void aTopicShowsItsPlaceOnThePageAndComesToTheFront() {
        HelpViewer viewer;
        viewer.showTopic(QStringLiteral("modes.html#grades"));
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.currentPage(), QStringLiteral("modes.html"));
        auto* browser = child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"));
        // The anchor is kept in the browser's source but not in the page name: modes.html#grades
        // gives the page modes.html and the fragment grades.
        QCOMPARE(browser->source().fragment(), QStringLiteral("grades"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Grades mode")));
        // A missing page says so instead of showing the last one.
        viewer.showTopic(QStringLiteral("nosuchpage.html#top"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("nosuchpage.html is missing")));
    }

    void aLinkOnTheContentsOpensItsPage() {
        HelpViewer viewer;
        viewer.showContents();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto* browser = child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"));
        browser->setFocus();
        // Tab goes to the first link and Enter follows it.
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        // The test does not say which page comes first, so the contents can be reordered freely.
        // It asks only that the page changed and, in the next line, that its file exists, which a
        // message about a missing page would not satisfy.
        QVERIFY(viewer.currentPage() != HelpFolder::ContentsPage);
        QVERIFY(QFile::exists(QDir(viewer.folder()).filePath(viewer.currentPage())));
        // Following the link leaves the contents behind as a page to go back to.
        QVERIFY(child<QWidget>(&viewer, QStringLiteral("backButton"))->isEnabled());
    }

    // The keyboard page gives the keys in one table and says what a screen reader hears and how the
    // colours follow the desktop.
    void theKeyboardPageTellsTheKeysAndWhatIsSpoken() {
        HelpViewer viewer;
        const QString html = readPage(QDir(viewer.folder()).filePath(QStringLiteral("keyboard.html")));
        QCOMPARE(html.count(QStringLiteral("<table")), 1);
        // The phrases are sought in the raw HTML, so each must stand there in one piece: a tag, an
        // entity or a line break inside Ctrl+Shift+Tab or the spoken grade example would hide it.
        for (const char* point :
             {"Alt+F", "F1", "Ctrl++", "Ctrl+Z", "Ctrl+Tab", "Ctrl+Shift+Tab", "Shift+Tab", "Ctrl+L",
              "Ctrl+G", "Alt+I", "Alt+P", "Enter", "arrow keys", "Quiz grade 3 for Adams, Ann: 85",
              "below the failing limit of 70", "high-contrast", "dark"})
            QVERIFY2(html.contains(QLatin1String(point)), point);
        // Linked from the help on Help as well as from the contents.
        QVERIFY(linkedPages(readPage(QDir(viewer.folder()).filePath(QStringLiteral("help.html"))))
                    .contains(QStringLiteral("keyboard.html")));
    }

    // Every key the main window's menus and commands answer to is in the keyboard page's table (at least
    // one of an item's keys, where it has several).
    void theKeyboardPageNamesEveryKeyOfTheMainWindow() {
        storeCompleteProfile();
        MainWindow w;
        const QString html = readPage(QDir(HelpFolder::find()).filePath(QStringLiteral("keyboard.html")));
        // An unreadable page would otherwise be reported as a long list of missing keys.
        QVERIFY(!html.isEmpty());
        QStringList missing;
        int keyed = 0;
        for (const QAction* action : w.findChildren<QAction*>()) {
            const QList<QKeySequence> keys = action->shortcuts();
            // Actions without a key are passed over and do not count towards the minimum checked
            // at the end.
            if (keys.isEmpty())
                continue;
            ++keyed;
            QStringList texts;
            // The portable form is the same on every platform and in every language, for example
            // Ctrl+Z, and so can be compared with the fixed text of the page.
            for (const QKeySequence& key : keys)
                texts << key.toString(QKeySequence::PortableText);
            // One key found is enough. An action with Ctrl++ and Ctrl+= passes if the page has
            // just the first; if it has neither, the action is listed with both.
            if (std::none_of(texts.begin(), texts.end(), [&](const QString& t) { return html.contains(t); }))
                missing << action->objectName() + QStringLiteral(" (") + texts.join(QStringLiteral(", ")) +
                               u')';
        }
        // This guards against an empty search: if no action with a key were found, the list of
        // missing keys would be empty too and prove nothing.
        QVERIFY(keyed >= 15);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    // Each control speaks the name of its label; the topic list and the page, which have none on screen,
    // are named for what they are.
    void everyControlHasAName_data() {
        // The names are compared exactly, down to the colon of the search box's label, so a
        // changed caption or label needs its row changed too.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("contents") << "contentsButton"
                                  << "Contents";
        QTest::newRow("back") << "backButton"
                              << "Back";
        QTest::newRow("forward") << "forwardButton"
                                 << "Forward";
        QTest::newRow("search box") << "keywordEdit"
                                    << "Type a word to look for:";
        QTest::newRow("topic list") << "topicList"
                                    << "Help topics";
        QTest::newRow("display") << "displayButton"
                                 << "Display";
        QTest::newRow("page") << "helpBrowser"
                              << "Help page";
    }
    void everyControlHasAName() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        HelpViewer viewer;
        viewer.showSearch(QStringLiteral("backup"));
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child<QWidget>(&viewer, control));
        // The interface pointer may be null, so it is checked before the name is asked of it.
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The contents open with the focus on the first control; Tab goes on in reading order, the left pane
    // before the page, and Ctrl+Tab leaves the page at once, either way.
    void tabWalksTheWindowInReadingOrder() {
        HelpViewer viewer;
        viewer.showContents();
        // Being exposed is not enough here: keyboard focus needs the active window.
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("contentsButton"));
        // The four steps start from the Contents button, so the list holds the controls after it,
        // ending with the page.
        QCOMPARE(KeyboardWalk::walk(4),
                 (QStringList{"keywordEdit", "topicList", "displayButton", "helpBrowser"}));
        auto* browser = child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"));
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("helpBrowser")); // on the first link
        // The Tab before this has put the page on a link, so Ctrl+Tab is tried in the middle of a
        // walk through the links and must still leave at once. The page is the last stop, so the
        // focus comes round to the first control.
        QTest::keyClick(browser, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("contentsButton"));
        QCOMPARE(KeyboardWalk::walk(1, true), QStringList{"helpBrowser"});
        // Qt reports Tab with Shift as a key of its own, Backtab, so going backwards needs that
        // key together with both modifiers.
        QTest::keyClick(browser, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("displayButton"));
    }

    // Tab visits every link of the page, Enter follows the one reached, and after the last link Tab leaves
    // the page: no keyboard trap.
    void tabVisitsEveryLinkAndLeavesThePage() {
        HelpViewer viewer;
        viewer.showTopic(QStringLiteral("zoom.html"));
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        auto* browser = child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"));
        // Links that hold only an anchor are left out of this count although Tab stops at them, so
        // zoom.html must have none for the numbers to agree.
        const int links =
            int(linkedPages(readPage(QDir(viewer.folder()).filePath(QStringLiteral("zoom.html")))).size());
        browser->setFocus(Qt::TabFocusReason);
        QStringList reached;
        // The limit ends the loop even if the page never gives up the focus. With three links,
        // three presses reach them and the fourth leaves; a fifth happens only if the page still
        // has the focus, and then the checks below fail.
        for (int i = 0; i <= links + 1 && browser->hasFocus(); ++i) {
            QTest::keyClick(browser, Qt::Key_Tab);
            // The press that leaves the page reaches no link and must not be recorded. The browser
            // selects the link it stops at, so the selected text is the link's text.
            if (browser->hasFocus())
                reached << browser->textCursor().selectedText();
        }
        QCOMPARE(reached.size(), links);
        QVERIFY(!browser->hasFocus());
        QCOMPARE(KeyboardWalk::focused(), QStringLiteral("contentsButton"));
        // Back into the page from the end: Shift+Tab reaches the last link, Enter follows it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // The press before this one goes to the Contents button and brings the focus back to the
        // page; this one goes to the page itself and moves on to a link.
        QTest::keyClick(browser, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(browser->textCursor().selectedText(), reached.last());
        QTest::keyClick(browser, Qt::Key_Return);
        // This ties the test to the page's text: the last link of zoom.html must be the one to
        // help.html.
        QCOMPARE(viewer.currentPage(), QStringLiteral("help.html"));
    }

    // The pages name no colours: their text is the palette's, and their links are of the palette's link
    // hue made readable on its background, on a light, dark or high-contrast desktop, also when the
    // desktop changes its palette while the help is open.
    void everyPageReadsOnEveryPalette_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("changedWhileOpen");
        // Each palette gets two rows, one with the palette set before the viewer is built and one
        // where it arrives while the viewer is open.
        for (const QString& name : Palettes::names()) {
            QTest::addRow("%s", qPrintable(name)) << name << false;
            QTest::addRow("%s, changed while open", qPrintable(name)) << name << true;
        }
    }
    void everyPageReadsOnEveryPalette() {
        QFETCH(QString, palette);
        QFETCH(bool, changedWhileOpen);
        const QPalette before = QApplication::palette();
        const QPalette wanted = Palettes::byName(palette);
        // For a change while open the viewer starts on a different palette, so that there is a
        // real change to follow: dark when the wanted one is light, and light for all the others.
        if (!changedWhileOpen)
            QApplication::setPalette(wanted);
        else
            QApplication::setPalette(
                Palettes::byName(palette == u"light" ? QStringLiteral("dark") : QStringLiteral("light")));
        HelpViewer viewer;
        viewer.showContents();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto* browser = child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"));
        if (changedWhileOpen) {
            QApplication::setPalette(wanted);
            // The new palette reaches the browser through events. Its background is awaited first,
            // or the colours could be measured against the old one.
            QTRY_COMPARE(browser->palette().color(QPalette::Base), wanted.color(QPalette::Base));
        }
        // The page shown when the palette changed first, then every page.
        QStringList problems = colourProblems(browser, HelpFolder::ContentsPage);
        // The contents page has been measured once by now without a counter, so its links enter
        // the total only in the loop below.
        int anchors = 0;
        const QStringList pages = QDir(viewer.folder()).entryList({QStringLiteral("*.html")}, QDir::Files);
        for (const QString& page : pages) {
            viewer.showPage(page);
            problems << colourProblems(browser, page, &anchors);
        }
        // The palette is put back before the verdicts, because a failed QVERIFY returns at once
        // and would leave the changed palette to the rows that follow.
        QApplication::setPalette(before);
        // More links than pages must have been seen; with none at all, the contrast of links would
        // pass untested.
        QVERIFY(anchors > pages.size());
        // Only the first ten problems go into the message, since one bad colour can turn up on
        // every page.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(u'\n')));
    }

    void aMissingManualSaysWhereItWasLookedFor() {
        QTemporaryDir empty;
        // The folder inside the temporary directory is never created, so the viewer gets a path
        // that does not exist.
        HelpViewer lost(nullptr, empty.filePath(QStringLiteral("nothing")));
        lost.showContents();
        QVERIFY(QTest::qWaitForWindowExposed(&lost));
        const QString shown = child<QTextBrowser>(&lost, QStringLiteral("helpBrowser"))->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("could not find its manual")));
        // The message has to name the program's own folder, although this viewer was given another
        // path, and to write it in the platform's style, with backslashes on Windows.
        QVERIFY(shown.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
