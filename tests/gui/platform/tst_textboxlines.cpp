/*
 * Compares the lines read from a plain text box, through textBoxLineCount and textBoxLine, with a
 * separate layout of the same text. boxLines collects what the functions report, and expectedLines
 * breaks the text again from the box's current width, font and wrap mode, so it has to run while
 * the box still has the state being tested. Most tests use a shown box made anew by init; the
 * hidden box test builds its own window and compares readings before and after showing it.
 */
#include "gui/platform/textboxlines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>
#include <memory>

namespace {

// Numbered words make a lost or repeated piece visible: words(3) gives "word0 word1 word2".
QString words(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("word%1").arg(i));
    return list.join(QLatin1Char(' '));
}

// The lines a box shows, laid out here on their own: each paragraph broken at the viewport's width less
// the document's margins, in the box's font and wrap mode.
QStringList expectedLines(QPlainTextEdit* box) {
    QStringList lines;
    // The margin lies on both sides of the text, hence twice. The viewport is already narrower
    // when a vertical scroll bar takes up room.
    const qreal width = box->viewport()->width() - 2 * box->document()->documentMargin();
    for (const QString& paragraph : box->toPlainText().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, box->font());
        layout.setTextOption(box->document()->defaultTextOption());
        layout.beginLayout();
        // An empty paragraph still yields one empty line, so blank lines and a final line break
        // count.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Without wrapping, a width no paragraph reaches keeps each one on a single line.
            line.setLineWidth(box->lineWrapMode() == QPlainTextEdit::NoWrap ? 1e9 : width);
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

QStringList boxLines(QPlainTextEdit* box) {
    QStringList lines;
    const int count = textBoxLineCount(box);
    for (int i = 0; i < count; ++i)
        lines.append(textBoxLine(box, i));
    return lines;
}

} // namespace

class TestTextBoxLines : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shownBoxGivesDisplayedLines_data();
    void shownBoxGivesDisplayedLines();
    void explicitLineBreaks();
    void emptyBox();
    void linesAreCutAt120_data();
    void linesAreCutAt120();
    void followsResize();
    void hiddenBoxMatchesShownBox_data();
    void hiddenBoxMatchesShownBox();
    void noBox();

private:
    // Qt Test runs init and cleanup around each data row, so a font, size or wrap mode changed by
    // one row does not reach the next.
    std::unique_ptr<QPlainTextEdit> box_;
};

void TestTextBoxLines::init() {
    box_ = std::make_unique<QPlainTextEdit>();
    box_->resize(240, 400);
    box_->show();
    // Waits for the box to be on screen, so that the tests measure a viewport that has been laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
}

void TestTextBoxLines::cleanup() {
    box_.reset();
}

void TestTextBoxLines::shownBoxGivesDisplayedLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("long paragraph") << words(40) << 5;
    QTest::newRow("paragraphs") << words(12) + QStringLiteral("\n") + words(30) << 5;
    // The run of 80 letters has no space to break at, so it must be split inside the word.
    QTest::newRow("word longer than the box")
        << QStringLiteral("Read ") + QString(80, QLatin1Char('m')) + QStringLiteral(" then") << 3;
    QTest::newRow("ends with a line break") << words(20) + QStringLiteral("\n") << 3;
    // The scroll bar narrows the viewport, and the lines must follow the narrower width.
    QTest::newRow("tall enough to scroll") << words(400) << 40;
}

void TestTextBoxLines::shownBoxGivesDisplayedLines() {
    QFETCH(QString, text);
    QFETCH(int, atLeast);
    box_->setPlainText(text);
    QCoreApplication::processEvents();
    const QStringList lines = boxLines(box_.get());
    QCOMPARE(lines, expectedLines(box_.get()));
    QVERIFY2(lines.size() >= atLeast, qPrintable(QString::number(lines.size())));
    // Joined without a separator, the lines must give back the text minus its line breaks, so
    // spaces at a wrap stay with their line and nothing is dropped or doubled.
    QCOMPARE(lines.join(QString()), QString(text).remove(QLatin1Char('\n')));
}

void TestTextBoxLines::explicitLineBreaks() {
    box_->setPlainText(QStringLiteral("Math\nReading\n\nSpelling test"));
    QCOMPARE(textBoxLineCount(box_.get()), 4);
    QCOMPARE(boxLines(box_.get()), (QStringList{QStringLiteral("Math"), QStringLiteral("Reading"), QString(),
                                                QStringLiteral("Spelling test")}));
}

void TestTextBoxLines::emptyBox() {
    box_->setPlainText(QString());
    // An empty box still has one line, and an index on either side of it gives an empty string.
    QCOMPARE(textBoxLineCount(box_.get()), 1);
    QCOMPARE(textBoxLine(box_.get(), 0), QString());
    QCOMPARE(textBoxLine(box_.get(), 1), QString());
    QCOMPARE(textBoxLine(box_.get(), -1), QString());
}

void TestTextBoxLines::linesAreCutAt120_data() {
    QTest::addColumn<bool>("wrap");
    QTest::newRow("no wrapping") << false;
    QTest::newRow("wide box, small font") << true;
}

void TestTextBoxLines::linesAreCutAt120() {
    QFETCH(bool, wrap);
    QString longLine;
    // Every pass adds a digit and a space, so 75 passes give exactly 150 characters.
    for (int i = 0; longLine.size() < 150; ++i)
        longLine += QStringLiteral("%1 ").arg(i % 10);
    longLine = longLine.left(150);
    if (wrap) {
        QFont small = box_->font();
        small.setPointSize(6);
        // Small type in a wide box keeps all 150 characters on one displayed line, so the cut is
        // tested with wrapping on too.
        box_->setFont(small);
        box_->resize(1800, 200);
    } else {
        box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    box_->setPlainText(longLine + QStringLiteral("\nshort"));
    QCoreApplication::processEvents();
    QCOMPARE(textBoxLineCount(box_.get()), 2);
    // The 30 characters past the limit are dropped, not moved to a further line: the count stays 2
    // and index 1 is the next paragraph.
    QCOMPARE(textBoxLine(box_.get(), 0), longLine.left(120));
    QCOMPARE(textBoxLine(box_.get(), 1), QStringLiteral("short"));
    QCOMPARE(textBoxLine(box_.get(), 2), QString());
}

void TestTextBoxLines::followsResize() {
    box_->setPlainText(words(30));
    // Counted before the box is halved in width, as the comparison below needs the old figure.
    const int wide = textBoxLineCount(box_.get());
    box_->resize(120, 400);
    QCoreApplication::processEvents();
    const QStringList narrow = boxLines(box_.get());
    QVERIFY(narrow.size() > wide);
    QCOMPARE(narrow, expectedLines(box_.get()));
}

void TestTextBoxLines::hiddenBoxMatchesShownBox_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one line") << QStringLiteral("Chapter 4 review");
    QTest::newRow("wraps, fits the box") << words(20) + QStringLiteral("\nsecond\n\nfourth");
    // The scroll bar's width has to be allowed for even though the box has not been shown yet.
    QTest::newRow("needs the scroll bar") << words(200);
}

// A box inside a window that was never shown reads the lines it will show.
void TestTextBoxLines::hiddenBoxMatchesShownBox() {
    QFETCH(QString, text);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QPlainTextEdit;
    layout->addWidget(box);
    window.resize(300, 200);
    box->setPlainText(text);
    // Must be read before show(), which gives the box its final layout; afterwards the comparison
    // would prove nothing about a hidden box.
    const QStringList hidden = boxLines(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(hidden, boxLines(box));
    QCOMPARE(hidden, expectedLines(box));
}

void TestTextBoxLines::noBox() {
    // A null box reads like an empty one: one line, with no text.
    QCOMPARE(textBoxLineCount(nullptr), 1);
    QCOMPARE(textBoxLine(nullptr, 0), QString());
}

QTEST_MAIN(TestTextBoxLines)
#include "tst_textboxlines.moc"
