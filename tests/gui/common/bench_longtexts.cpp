// Measures opening files with the longest texts: from the file's bytes to the shown, painted screen, for
// the longest texts the readers take (every text at the limit, as words and as one unbroken word, the
// worst case for line breaking) and for the 1 MB plan text and 10 MB student name that they refuse. Run it
// to see the numbers; it asserts nothing about time.
#include "core/grades/gradefile.h"
#include "core/lessons/planfile.h"
#include "core/records/delimitedreader.h"
#include "fixtures.h"
#include "gui/app/mainwindow.h"
#include "gui/common/screenhost.h"
#include "gui/grades/editgrid.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "testutil.h"

#include <QTest>
#include <utility>

namespace {

constexpr qsizetype Limit = DelimitedReader::MaxTextLength;

// length characters: repeats of pattern, cut to size.
QByteArray longText(const QByteArray& pattern, qsizetype length) {
    QByteArray text;
    text.reserve(length + pattern.size());
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

const QByteArray Words = "The class reads chapter four and answers the questions at its end. ";

QByteArray quoted(const QByteArray& text) {
    return '"' + text + "\"\r\n";
}

// A plan whose 42 texts are all text, or whose Monday text of period 1 is text and the rest empty.
QByteArray plan(const QByteArray& text, bool everyText) {
    QByteArray bytes;
    for (int record = 1; record <= 42; ++record)
        bytes += quoted(everyText || record == 8 ? text : QByteArray());
    return bytes;
}

// A class of students with the name given, each with 45 grades in every category, all of them grade.
QByteArray grades(int students, const QByteArray& name, const QByteArray& grade) {
    QByteArray bytes;
    for (int c = 1; c <= 11; ++c)
        bytes += "\"9\",45\r\n";
    bytes += QByteArray::number(students) + "\r\n";
    for (int s = 0; s < students; ++s) {
        bytes += quoted(name);
        for (int g = 0; g < 11 * 45; ++g)
            bytes += quoted(grade);
    }
    return bytes;
}

} // namespace

class BenchLongTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::storeCompleteProfile(); }

    void openPlan_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one text of 1 MB in words (refused)")
            << plan(longText(Words, 1024 * 1024), false) << false;
        QTest::newRow("one text of 1 MB, one word (refused)")
            << plan(longText("x", 1024 * 1024), false) << false;
        QTest::newRow("42 texts at the limit, words") << plan(longText(Words, Limit), true) << true;
        QTest::newRow("42 texts at the limit, one word each") << plan(longText("x", Limit), true) << true;
    }
    void openPlan() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QBENCHMARK {
            w.screens().closeAll();
            QString error;
            LessonPlan plan;
            const bool read = readLessonRecords(bytes, plan, error);
            QCOMPARE(read, accepted);
            if (read) {
                w.session().planDocument().reset(std::move(plan));
                showLessonEditor(w.context())->fillFromPlan();
                QApplication::processEvents();
            }
        }
    }

    void openClass_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a name of 10 MB in words (refused)")
            << grades(1, longText(Words, 10 << 20), "90") << false;
        QTest::newRow("45 names at the limit, words") << grades(45, longText(Words, Limit), "90") << true;
        QTest::newRow("45 names at the limit, one word each")
            << grades(45, longText("x", Limit), "90") << true;
        QTest::newRow("495 grades at the limit, one word each")
            << grades(1, "Ann", longText("x", Limit)) << true;
    }
    void openClass() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        MainWindow w;
        w.commandGradesMode();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QBENCHMARK {
            w.screens().closeAll();
            QString error;
            const bool read = w.session().classDocument().load(
                [&](Gradebook& book) { return readGradeRecords(bytes, book, error); });
            QCOMPARE(read, accepted);
            if (read) {
                w.enterDocumentOpenState();
                showEditGrid(w.context());
                QApplication::processEvents();
            }
        }
    }
};

QTEST_MAIN(BenchLongTexts)
#include "bench_longtexts.moc"
