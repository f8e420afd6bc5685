// The rule for typed document names: bare names pass, anything that could leave the folder is refused.
#include "core/records/documentname.h"

#include <QtTest>

// Pairs typed names with the verdict DocumentName::problem must give: an empty answer accepts the
// name, any other text refuses it and must quote it.
class TestDocumentName : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

void TestDocumentName::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "WEEK1" << true;
    QTest::newRow("with extension") << "Period 3.grd" << true;
    QTest::newRow("8-bit letters") << QStringLiteral("Clase de español") << true;
    QTest::newRow("one dot") << ".hidden" << true;
    QTest::newRow("parent") << "../evil" << false;
    // It holds no separator, so it has to be refused as a name in itself, while ".hidden" passes
    // with its single leading dot.
    QTest::newRow("dots only") << ".." << false;
    QTest::newRow("sub folder") << "sub/plan" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("newline") << "a\nb" << false;
    QTest::newRow("tab") << "a\tb" << false;
    // The escape stands last because \x takes in every hex digit that follows; a "b" after it
    // would become part of the number.
    QTest::newRow("delete char") << QStringLiteral("a\x7f") << false;
    QTest::newRow("question") << "why?" << false;
    QTest::newRow("star") << "*.grd" << false;
    QTest::newRow("colon") << "c:plan" << false;
    QTest::newRow("quote") << "a\"b" << false;
}

void TestDocumentName::names() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString problem = DocumentName::problem(name);
    QCOMPARE(problem.isEmpty(), accepted);
    // The name must appear unchanged, so for "a\nb" the message holds a real line break.
    if (!accepted)
        QVERIFY(problem.contains(name));
}

QTEST_APPLESS_MAIN(TestDocumentName)
#include "tst_documentname.moc"
