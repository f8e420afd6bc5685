// The help window on the real manual, found next to this test program as it is next to Quillory in the
// build tree: contents, keyword search, and links that all lead to pages.

#include "gui/help/helpfolder.h"
#include "gui/help/helpviewer.h"
#include "testutil.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace TestUtil;

class TestHelpViewer : public QObject {
    Q_OBJECT

    static QString readPage(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The local pages a page links to, without their anchors.
    static QStringList linkedPages(const QString& html) {
        static const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
        QStringList pages;
        for (const QRegularExpressionMatch& match : href.globalMatch(html)) {
            if (!match.captured(1).isEmpty())
                pages << match.captured(1);
        }
        return pages;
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
        QTRY_VERIFY(keyword->hasFocus());
        QVERIFY(child<QListWidget>(&viewer, QStringLiteral("topicList"))->count() > 40);
        QCOMPARE(viewer.currentPage(), HelpFolder::ContentsPage);
    }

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
    }

    void aKeywordLeadsToItsPage() {
        QFETCH(QString, keyword);
        QFETCH(QString, page);
        HelpViewer viewer;
        viewer.showSearch(keyword);
        QCOMPARE(viewer.currentPage(), page);
    }

    void typingAndEnterShowsThePage() {
        HelpViewer viewer;
        viewer.showSearch();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto* keyword = child<QLineEdit>(&viewer, QStringLiteral("keywordEdit"));
        QTest::keyClicks(keyword, QStringLiteral("name entry"));
        QCOMPARE(viewer.currentPage(), HelpFolder::ContentsPage); // typing alone only narrows the list
        QTest::keyClick(keyword, Qt::Key_Return);
        QCOMPARE(viewer.currentPage(), QStringLiteral("nameentry.html"));
    }

    void everyLinkLeadsToAPageAndEveryPageIsInTheContents() {
        const QDir folder(HelpViewer().folder());
        const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.size() > 15);
        for (const QString& page : pages) {
            for (const QString& link : linkedPages(readPage(folder.filePath(page))))
                QVERIFY2(folder.exists(link), qPrintable(page + QStringLiteral(" links to missing ") + link));
        }
        const QStringList contents = linkedPages(readPage(folder.filePath(HelpFolder::ContentsPage)));
        for (const QString& page : pages) {
            if (page != HelpFolder::ContentsPage)
                QVERIFY2(contents.contains(page),
                         qPrintable(page + QStringLiteral(" is not in the contents")));
        }
    }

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
    }
    void theNewPagesAreInTheContentsAndTheIndex() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        HelpViewer viewer;
        const QDir folder(viewer.folder());
        QVERIFY(linkedPages(readPage(folder.filePath(HelpFolder::ContentsPage))).contains(page));
        // Listed in the index under its title, and shown with that title.
        const HelpIndex index(viewer.folder());
        QVERIFY(std::any_of(index.entries().begin(), index.entries().end(),
                            [&](const HelpIndex::Entry& e) { return e.page == page && e.keyword == title; }));
        viewer.showPage(page);
        QCOMPARE(child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"))->documentTitle(), title);
    }

    void aTopicShowsItsPlaceOnThePageAndComesToTheFront() {
        HelpViewer viewer;
        viewer.showTopic(QStringLiteral("modes.html#grades"));
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(viewer.currentPage(), QStringLiteral("modes.html"));
        auto* browser = child<QTextBrowser>(&viewer, QStringLiteral("helpBrowser"));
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
        QVERIFY(viewer.currentPage() != HelpFolder::ContentsPage);
        QVERIFY(QFile::exists(QDir(viewer.folder()).filePath(viewer.currentPage())));
        QVERIFY(child<QWidget>(&viewer, QStringLiteral("backButton"))->isEnabled());
    }

    void aMissingManualSaysWhereItWasLookedFor() {
        QTemporaryDir empty;
        HelpViewer lost(nullptr, empty.filePath(QStringLiteral("nothing")));
        lost.showContents();
        QVERIFY(QTest::qWaitForWindowExposed(&lost));
        const QString shown = child<QTextBrowser>(&lost, QStringLiteral("helpBrowser"))->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("could not find its manual")));
        QVERIFY(shown.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
