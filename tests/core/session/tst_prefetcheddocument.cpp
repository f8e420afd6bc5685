// The document named on the command line, locked and read on a worker thread: the lock is handed over
// once and given back when nobody took it, the class is handed over only for the very bytes it was read
// from, and nothing is prepared for a document another program holds or while recovery copies wait.
#include "core/grades/gradefile.h"
#include "core/session/documentlock.h"
#include "core/session/prefetcheddocument.h"
#include "core/session/recoverystore.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Fixtures::fixture;
using Fixtures::readFixture;

namespace {

QByteArray written(const Gradebook& book) {
    QByteArray bytes;
    QString error;
    return writeGradeRecords(book, bytes, error) ? bytes
                                                 : QByteArray("(not written: " + error.toUtf8() + ')');
}

} // namespace

class TestPrefetchedDocument : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A copy of fixture name in the test's folder under fileName.
    QString copy(const QString& name, const QString& fileName) {
        return Fixtures::copyAs(fixture(name), dir_.path(), fileName);
    }

private slots:
    void theLockIsHandedOverOnce() {
        const QString path = copy(QStringLiteral("two-students.grd"), QStringLiteral("class.grd"));
        const QString lockFile = DocumentLock::lockPathOf(path);
        std::unique_ptr<DocumentLock> taken;
        {
            PrefetchedDocument ready(path);
            QVERIFY(!ready.takeLock(dir_.filePath(QStringLiteral("other.grd"))));
            std::unique_ptr<DocumentLock> lock = ready.takeLock(path);
            QVERIFY(lock);
            QVERIFY(lock->isLocked());
            QVERIFY(!ready.takeLock(path));
            taken = std::move(lock);
        }
        // Taken over, the lock outlives what prepared it, until its new owner gives it back.
        QVERIFY(taken->isLocked());
        QVERIFY(QFileInfo::exists(lockFile));
        taken.reset();
        QVERIFY(!QFileInfo::exists(lockFile));
    }

    void aLockNobodyTookIsGivenBack() {
        const QString path = copy(QStringLiteral("two-students.grd"), QStringLiteral("class.grd"));
        { PrefetchedDocument ready(path); }
        QVERIFY(!QFileInfo::exists(DocumentLock::lockPathOf(path)));
        DocumentLock lock(path);
        QCOMPARE(lock.tryLock(), DocumentLock::Taken);
    }

    // The class comes as reading the same bytes gives it, failure and its message included.
    void theClassIsReadAsTheFileReaderReadsIt_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("largest class") << "largest-class.grd";
        QTest::newRow("two students") << "two-students.grd";
        QTest::newRow("46 students") << "broken-46-students.grd";
        QTest::newRow("cut short") << "broken-short.grd";
    }
    void theClassIsReadAsTheFileReaderReadsIt() {
        QFETCH(QString, name);
        const QString path = copy(name, name);
        Gradebook expected;
        QString expectedError;
        const bool expectedRead = readGradeRecords(readFixture(name), expected, expectedError);

        PrefetchedDocument ready(path);
        Gradebook book;
        QString error;
        const std::optional<bool> read = ready.takeClass(readFixture(name), book, error);
        QVERIFY(read.has_value());
        QCOMPARE(*read, expectedRead);
        QCOMPARE(error, expectedError);
        if (expectedRead) {
            QCOMPARE(book.studentCount, expected.studentCount);
            QCOMPARE(written(book), written(expected));
            QCOMPARE(written(book), readFixture(name));
        }
        // Handed over once.
        QVERIFY(!ready.takeClass(readFixture(name), book, error).has_value());
    }

    // A file changed after it was read (another program wrote it) is read again by the caller.
    void otherBytesGetNothing() {
        const QString path = copy(QStringLiteral("two-students.grd"), QStringLiteral("class.grd"));
        PrefetchedDocument ready(path);
        Gradebook book;
        QString error;
        QVERIFY(!ready.takeClass(readFixture(QStringLiteral("largest-class.grd")), book, error).has_value());
        QCOMPARE(book.studentCount, std::int16_t(0));
        QVERIFY(error.isEmpty());
    }

    // A plan is locked, not read as a class.
    void aPlanIsOnlyLocked() {
        const QString path = copy(QStringLiteral("week-multiline.pln"), QStringLiteral("week.pln"));
        PrefetchedDocument ready(path);
        Gradebook book;
        QString error;
        QVERIFY(!ready.takeClass(readFixture(QStringLiteral("week-multiline.pln")), book, error).has_value());
        QVERIFY(ready.takeLock(path));
    }

    // A document held elsewhere (here by this very program) is left to the ordinary opening, which asks.
    void aHeldDocumentIsLeftAlone() {
        const QString path = copy(QStringLiteral("two-students.grd"), QStringLiteral("class.grd"));
        DocumentLock holder(path);
        QCOMPARE(holder.tryLock(), DocumentLock::Taken);
        {
            PrefetchedDocument ready(path);
            QVERIFY(!ready.takeLock(path));
            Gradebook book;
            QString error;
            QVERIFY(
                !ready.takeClass(readFixture(QStringLiteral("two-students.grd")), book, error).has_value());
        }
        QVERIFY(holder.isLocked());
        QVERIFY(QFileInfo::exists(DocumentLock::lockPathOf(path)));
    }

    // Recovery copies are offered before the document named opens: nothing is prepared then.
    void nothingWhileRecoveryCopiesWait() {
        const QString path = copy(QStringLiteral("two-students.grd"), QStringLiteral("class.grd"));
        QTemporaryDir storeFolder;
        RecoveryStore store(storeFolder.path());
        QVERIFY(!PrefetchedDocument::start(QString(), store));
        std::unique_ptr<PrefetchedDocument> ready = PrefetchedDocument::start(path, store);
        QVERIFY(ready);
        QVERIFY(ready->takeLock(path));
        ready.reset();

        QString error;
        QVERIFY2(store.write(RecoveryStore::newId(), path, DocumentKind::Class,
                             QDateTime::currentDateTimeUtc(), readFixture(QStringLiteral("two-students.grd")),
                             error),
                 qPrintable(error));
        QVERIFY(store.holdsCopies());
        QVERIFY(!PrefetchedDocument::start(path, store));
        QVERIFY(!QFileInfo::exists(DocumentLock::lockPathOf(path)));
    }
};

QTEST_GUILESS_MAIN(TestPrefetchedDocument)
#include "tst_prefetcheddocument.moc"
