// Recovery copies written on the writer's own thread: the newest write of a copy wins, a removal is never
// followed by an older write of the same copy, the jobs in hand are finished when the writer goes, and a
// write on a full disk comes back as a failure with the teacher's file untouched.
#include "core/session/recoverywriter.h"

#include "filesizelimit.h"
#include "fixtures.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using Fixtures::fileBytes;
using Fixtures::readFixture;

// Runs a RecoveryWriter against a RecoveryStore in a temporary folder and checks the outcome by
// reading the files back from disk. init() gives each test a fresh, empty store, and each test
// makes its own writer over it. Since the jobs run on another thread, a test calls waitForDone()
// or lets the writer go out of scope before it looks at the files, or waits for a signal with
// qWaitFor, which keeps the event loop running.
class TestRecoveryWriter : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<RecoveryStore> store_;

    // Fits class copies only: a plan copy ends in .pln, so its path has to be built separately.
    QString copyOf(const QString& id) const { return store_->folder() + u'/' + id + QStringLiteral(".grd"); }
    QStringList filesInStore() const {
        // Hidden and system entries are listed too, so a temporary file left behind by a write
        // would make the comparisons fail.
        return QDir(store_->folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        // Also succeeds when the folder does not exist yet, as before the first test.
        QVERIFY(QDir(dir_.filePath(QStringLiteral("recovery"))).removeRecursively());
        store_ = std::make_unique<RecoveryStore>(dir_.filePath(QStringLiteral("recovery")));
    }

    void aWriteIsReportedWhenDone() {
        RecoveryWriter writer(*store_);
        // The spy is connected before the job is given, so the signal cannot be missed however
        // fast the write is.
        QSignalSpy written(&writer, &RecoveryWriter::written);
        const QString id = RecoveryStore::newId();
        const QByteArray bytes = readFixture(QStringLiteral("largest-class.grd"));
        writer.write(id, QStringLiteral("/school/class.grd"), DocumentKind::Class,
                     QDateTime::currentDateTimeUtc(), bytes);
        QVERIFY(QTest::qWaitFor([&] { return written.size() == 1; }));
        QCOMPARE(written.first().first().toString(), id);
        QCOMPARE(fileBytes(copyOf(id)), bytes);
    }

    void theNewestWriteWins() {
        RecoveryWriter writer(*store_);
        const QString id = RecoveryStore::newId();
        // The contents run from "0" to "19". Only the final "19" is checked, so it does not matter
        // whether the earlier ones ever reached the disk.
        for (int i = 0; i < 20; ++i)
            writer.write(id, QString(), DocumentKind::Class, QDateTime::currentDateTimeUtc(),
                         QByteArray::number(i));
        writer.waitForDone();
        QCOMPARE(fileBytes(copyOf(id)), QByteArray("19"));
    }

    void aRemovalIsNotUndoneByAnEarlierWrite() {
        RecoveryWriter writer(*store_);
        const QString removed = RecoveryStore::newId();
        const QString kept = RecoveryStore::newId();
        // Writes of two copies alternate, so the removal has to drop one id's files without
        // disturbing the other's jobs.
        for (int i = 0; i < 5; ++i) {
            writer.write(removed, QString(), DocumentKind::Class, QDateTime::currentDateTimeUtc(),
                         QByteArray::number(i));
            writer.write(kept, QString(), DocumentKind::Class, QDateTime::currentDateTimeUtc(),
                         QByteArray::number(i));
        }
        writer.remove(removed);
        writer.waitForDone();
        QStringList expected{kept + ".grd", kept + ".json"};
        expected.sort();
        QCOMPARE(filesInStore(), expected);
        // A later write of it makes it again.
        writer.write(removed, QString(), DocumentKind::Class, QDateTime::currentDateTimeUtc(), "again");
        writer.waitForDone();
        QCOMPARE(fileBytes(copyOf(removed)), QByteArray("again"));
    }

    // Exit: the writer goes right after the last jobs were given; they are still done.
    void theJobsGivenAreDoneWhenTheWriterGoes() {
        const QString id = RecoveryStore::newId();
        const QString gone = RecoveryStore::newId();
        {
            // No waitForDone() here: the end of this block destroys the writer, and that alone
            // must see all three jobs through.
            RecoveryWriter writer(*store_);
            writer.write(gone, QString(), DocumentKind::Plan, QDateTime::currentDateTimeUtc(),
                         Fixtures::defaultPlanBytes());
            writer.write(id, QString(), DocumentKind::Class, QDateTime::currentDateTimeUtc(), "last");
            writer.remove(gone);
        }
        QCOMPARE(fileBytes(copyOf(id)), QByteArray("last"));
        QVERIFY(!QFileInfo::exists(store_->folder() + u'/' + gone + ".pln"));
        QVERIFY(!QFileInfo::exists(store_->folder() + u'/' + gone + ".json"));
    }

    void aFullDiskIsReportedAndALaterWriteSucceeds() {
        const QString teachers = dir_.filePath(QStringLiteral("class.grd"));
        const QByteArray bytes = readFixture(QStringLiteral("largest-class.grd"));
        {
            // The block closes the file, which flushes its buffered bytes before the size limit
            // applies and before it is compared.
            QFile file(teachers);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        RecoveryWriter writer(*store_);
        QSignalSpy written(&writer, &RecoveryWriter::written);
        QSignalSpy failed(&writer, &RecoveryWriter::writeFailed);
        const QString id = RecoveryStore::newId();
        {
            FileSizeLimit full(1024);
            QVERIFY(full.isActive());
            writer.write(id, teachers, DocumentKind::Class, QDateTime::currentDateTimeUtc(),
                         bytes + "changed");
            // Must stay inside the block: the limit ends with it, and a job still waiting by then
            // could succeed.
            writer.waitForDone();
        }
        QVERIFY(QTest::qWaitFor([&] { return failed.size() == 1; }));
        QCOMPARE(failed.first().first().toString(), id);
        QVERIFY(!failed.first().at(1).toString().isEmpty());
        QVERIFY(written.isEmpty());
        QCOMPARE(fileBytes(teachers), bytes);
        QVERIFY(!QFileInfo::exists(copyOf(id)));
        QCOMPARE(filesInStore(), QStringList{id + ".json"}); // the record fits; no part of the copy is left

        // The same id is used again, and written is still empty, so a count of one can only come
        // from this write.
        writer.write(id, teachers, DocumentKind::Class, QDateTime::currentDateTimeUtc(), bytes + "changed");
        QVERIFY(QTest::qWaitFor([&] { return written.size() == 1; }));
        QCOMPARE(fileBytes(copyOf(id)), bytes + "changed");
    }
};

QTEST_GUILESS_MAIN(TestRecoveryWriter)
#include "tst_recoverywriter.moc"
