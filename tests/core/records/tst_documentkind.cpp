// The kind of a data file told by its content: a class that fails to read as a plan, or a plan that fails
// to read as a class, is named for the mode that opens it, whatever its file name.
#include "core/records/documentkind.h"

#include "fixtures.h"

#include <QTest>

using namespace Fixtures;

// Hands otherKindError a path, the bytes and the kind that was wanted, and compares the whole
// sentence it returns, so a changed word fails here. Rows with a sentence hold content of the
// other kind. Rows with an empty one pin silence, either because the content is of the wanted kind
// or because it is neither. The paths only supply names: the bytes travel apart from them, and the
// test creates none of these files.
class TestDocumentKind : public QObject {
    Q_OBJECT
private slots:
    void otherKindIsToldByContent_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The kind travels as an int and is cast back to DocumentKind::Kind in the test, so each
        // row must hold a value of that enum.
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        // The name put in for %1 is the last part of the path: "/tmp/sciclass" must be reported as
        // "sciclass".
        const QString isClass =
            QStringLiteral("%1 is a class grade file; it opens in grades mode, not as a lesson plan.");
        const QString isPlan =
            QStringLiteral("%1 is a lesson plan file; it opens in lessons mode, not as a class.");
        QTest::newRow("class without an extension")
            << readFixture(QStringLiteral("two-students.grd")) << int(DocumentKind::Plan)
            << QStringLiteral("/tmp/sciclass") << isClass.arg(QStringLiteral("sciclass"));
        QTest::newRow("example class named .txt")
            << fileBytes(QStringLiteral(QUILLORY_EXAMPLES "/Period 3 Science.grd")) << int(DocumentKind::Plan)
            << QStringLiteral("/tmp/science.txt") << isClass.arg(QStringLiteral("science.txt"));
        QTest::newRow("largest class renamed .lbk")
            << readFixture(QStringLiteral("largest-class.grd")) << int(DocumentKind::Plan)
            << QStringLiteral("/tmp/class.lbk") << isClass.arg(QStringLiteral("class.lbk"));
        // Twelve lines of bare zeros, eleven "0,0" and one "0", are still a class; having no
        // students must not make it unrecognisable.
        QTest::newRow("class with no students")
            << QByteArray("0,0\r\n").repeated(11) + "0\r\n"
            << int(DocumentKind::Plan) << QStringLiteral("empty") << isClass.arg(QStringLiteral("empty"));
        QTest::newRow("plan without an extension")
            << readFixture(QStringLiteral("week-multiline.pln")) << int(DocumentKind::Class)
            << QStringLiteral("/tmp/week") << isPlan.arg(QStringLiteral("week"));
        QTest::newRow("plan renamed .bup")
            << defaultPlanBytes() << int(DocumentKind::Class) << QStringLiteral("/tmp/week.bup")
            << isPlan.arg(QStringLiteral("week.bup"));
        // Here the zeros stand in quotes, one to a line, and 42 such lines are a plan, so zeros
        // alone must not point to a class.
        QTest::newRow("plan whose texts are all \"0\"")
            << QByteArray("\"0\"\r\n").repeated(42) << int(DocumentKind::Class) << QStringLiteral("zeros")
            << isPlan.arg(QStringLiteral("zeros"));
        // The same bytes as the row above with the other kind wanted: the answer depends on what
        // was asked for, not on the content alone.
        QTest::newRow("plan whose texts are all \"0\", plan wanted")
            << QByteArray("\"0\"\r\n").repeated(42) << int(DocumentKind::Plan) << QStringLiteral("zeros")
            << QString();
        // Nothing to say when the content is not the other kind either: the reader's own error stands.
        QTest::newRow("plan, plan wanted")
            << defaultPlanBytes() << int(DocumentKind::Plan) << QStringLiteral("week.pln") << QString();
        QTest::newRow("class, class wanted")
            << readFixture(QStringLiteral("two-students.grd")) << int(DocumentKind::Class)
            << QStringLiteral("a.grd") << QString();
        QTest::newRow("broken class") << readFixture(QStringLiteral("broken-short.grd"))
                                      << int(DocumentKind::Plan) << QStringLiteral("broken") << QString();
        QTest::newRow("class in UTF-16") << readFixture(QStringLiteral("utf16le-mark.grd"))
                                         << int(DocumentKind::Plan) << QStringLiteral("utf16") << QString();
        QTest::newRow("short plan") << readFixture(QStringLiteral("short-41-records.pln"))
                                    << int(DocumentKind::Class) << QStringLiteral("short") << QString();
        // No bytes at all are neither kind, so no other mode is suggested.
        QTest::newRow("empty file") << QByteArray() << int(DocumentKind::Plan) << QStringLiteral("x")
                                    << QString();
    }
    void otherKindIsToldByContent() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, wanted);
        QFETCH(QString, path);
        QFETCH(QString, error);
        // A null QString equals an empty one here, so either counts as nothing to say.
        QCOMPARE(DocumentKind::otherKindError(path, bytes, DocumentKind::Kind(wanted)), error);
    }
};

QTEST_GUILESS_MAIN(TestDocumentKind)
#include "tst_documentkind.moc"
