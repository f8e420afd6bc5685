// When the recovery copy is written: once changes pause, at the latest after the longest wait while they
// keep coming, again after a failed write, and not at all once the document is back at its saved state.
// The waits are shortened; the tests wait for what happens, never for a time.
#include "core/session/recoveryscheduler.h"

#include "core/grades/classdocument.h"
#include "core/grades/gradefile.h"
#include "core/lessons/plandocument.h"
#include "core/lessons/planfile.h"
#include "core/session/recoverystore.h"
#include "filesizelimit.h"
#include "fixtures.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Fixtures::fileBytes;
using Fixtures::readFixture;

namespace {

Gradebook readClass(const QString& name) {
    Gradebook book;
    QString error;
    if (!readGradeRecords(readFixture(name), book, error))
        qFatal("fixture %s does not read: %s", qPrintable(name), qPrintable(error));
    return book;
}

QByteArray classBytes(const ClassDocument& document) {
    QByteArray bytes;
    QString error;
    if (!writeGradeRecords(document.book(), bytes, error))
        qFatal("class does not write: %s", qPrintable(error));
    return bytes;
}

} // namespace

class TestRecoveryScheduler : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Changes in a row are written once, after they pause.
    void aRunOfChangesIsWrittenOnce() {
        int writes = 0;
        RecoveryScheduler scheduler([&] {
            ++writes;
            return true;
        });
        scheduler.setIntervals(20, 60000, 60000);
        QSignalSpy written(&scheduler, &RecoveryScheduler::written);
        for (int i = 0; i < 5; ++i)
            scheduler.noteChange();
        QVERIFY(scheduler.isPending());
        QVERIFY(scheduler.lastChange().isValid());
        QVERIFY(QTest::qWaitFor([&] { return writes > 0; }));
        QCOMPARE(writes, 1);
        QCOMPARE(written.size(), 1);
        QVERIFY(!scheduler.isPending());
    }

    // Changes that never pause for the quiet wait are still written, by the longest wait.
    void changesThatKeepComingAreWrittenMeanwhile() {
        int writes = 0;
        RecoveryScheduler scheduler([&] {
            ++writes;
            return true;
        });
        scheduler.setIntervals(60000, 30, 60000);
        QElapsedTimer clock;
        clock.start();
        while (writes < 2 && !clock.hasExpired(20000)) {
            scheduler.noteChange();
            QTest::qWait(5);
        }
        QCOMPARE(writes, 2);
    }

    void aFailedWriteIsTriedAgain() {
        int attempts = 0;
        RecoveryScheduler scheduler([&] { return ++attempts >= 3; });
        scheduler.setIntervals(10, 60000, 10);
        QSignalSpy failed(&scheduler, &RecoveryScheduler::writeFailed);
        QSignalSpy written(&scheduler, &RecoveryScheduler::written);
        scheduler.noteChange();
        QVERIFY(QTest::qWaitFor([&] { return written.size() == 1; }));
        QCOMPARE(failed.size(), 2);
        QCOMPARE(attempts, 3);
        QVERIFY(!scheduler.isPending());
    }

    // A write handed to the writer thread that failed there comes back and is made again.
    void aHandedOverWriteThatFailedIsMadeAgain() {
        int writes = 0;
        RecoveryScheduler scheduler([&] {
            ++writes;
            return true;
        });
        scheduler.setIntervals(10, 60000, 10);
        scheduler.noteChange();
        QVERIFY(QTest::qWaitFor([&] { return writes == 1; }));
        QVERIFY(!scheduler.isPending());
        scheduler.retryLater();
        QVERIFY(scheduler.isPending());
        QVERIFY(QTest::qWaitFor([&] { return writes == 2; }));
        QVERIFY(!scheduler.isPending());
    }

    void stopEndsTheWait() {
        int writes = 0;
        RecoveryScheduler scheduler([&] {
            ++writes;
            return true;
        });
        scheduler.setIntervals(10, 20, 10);
        scheduler.noteChange();
        scheduler.stop();
        QVERIFY(!scheduler.isPending());
        QTest::qWait(100);
        QCOMPARE(writes, 0);
    }

    // A real class document and the real store: the copy holds the change, Grade Entry's open step is
    // written while it is still being entered, and undoing back to the saved class announces that the copy
    // can go.
    void followsAClassDocument() {
        ClassDocument document;
        document.reset(readClass(QStringLiteral("editgrid-class.grd")));
        RecoveryStore store(dir_.filePath(QStringLiteral("recovery")));
        const QString id = RecoveryStore::newId();
        const QString path = dir_.filePath(QStringLiteral("class.grd"));
        RecoveryScheduler* scheduler = nullptr;
        RecoveryScheduler owner([&] {
            QString error;
            return store.write(id, path, DocumentKind::Class, scheduler->lastChange(), classBytes(document),
                               error);
        });
        scheduler = &owner;
        scheduler->setIntervals(10, 60000, 10);
        scheduler->follow(document);
        QSignalSpy written(scheduler, &RecoveryScheduler::written);
        QSignalSpy saved(scheduler, &RecoveryScheduler::backToSaved);
        const QString copy = store.folder() + u'/' + id + QStringLiteral(".grd");

        QVERIFY(document.setGrade(3, 1, 0, QStringLiteral("75")));
        QVERIFY(QTest::qWaitFor([&] { return written.size() == 1; }));
        QCOMPARE(fileBytes(copy), classBytes(document));

        document.beginGradeEntry();
        QVERIFY(document.addGrades(2, 1));
        QVERIFY(document.setGrade(3, 2, 1, QStringLiteral("88")));
        QVERIFY(QTest::qWaitFor([&] { return written.size() == 2 && !scheduler->isPending(); }));
        QCOMPARE(fileBytes(copy), classBytes(document));
        document.endGradeEntry();

        QVERIFY(saved.isEmpty());
        document.undo();
        document.undo();
        QVERIFY(!document.isModified());
        QCOMPARE(saved.size(), 1);
        QVERIFY(!scheduler->isPending());
        QVERIFY(store.remove(id));
    }

    // Clearing a saved week leaves the plan unmodified: no copy is written for it.
    void noCopyWhileTheDocumentIsUnmodified() {
        PlanDocument document;
        document.newPlan();
        document.markSaved();
        QVERIFY(document.setPlanText(0, QStringLiteral("Fractions")));
        document.markSaved();
        int writes = 0;
        RecoveryScheduler scheduler([&] {
            ++writes;
            return true;
        });
        scheduler.setIntervals(10, 60000, 10);
        scheduler.follow(document);
        QVERIFY(document.clearWeek());
        QVERIFY(!document.isModified());
        QVERIFY(QTest::qWaitFor([&] { return !scheduler.isPending(); }));
        QCOMPARE(writes, 0);

        QVERIFY(document.setPlanText(1, QStringLiteral("Decimals")));
        QVERIFY(QTest::qWaitFor([&] { return writes == 1; }));
    }

    // A full disk: the write fails, the scheduler tries again, and once there is room the copy is written.
    void aWriteThatFailsOnAFullDiskIsRetried() {
        ClassDocument document;
        document.reset(readClass(QStringLiteral("largest-class.grd")));
        RecoveryStore store(dir_.filePath(QStringLiteral("full")));
        const QString id = RecoveryStore::newId();
        std::unique_ptr<FileSizeLimit> full;
        int attempts = 0;
        RecoveryScheduler scheduler([&] {
            ++attempts;
            QString error;
            const bool ok = store.write(id, QString(), DocumentKind::Class, QDateTime::currentDateTimeUtc(),
                                        classBytes(document), error);
            full.reset(); // room again for the next attempt
            return ok;
        });
        scheduler.setIntervals(10, 60000, 10);
        scheduler.follow(document);
        QSignalSpy failed(&scheduler, &RecoveryScheduler::writeFailed);
        QSignalSpy written(&scheduler, &RecoveryScheduler::written);
        full = std::make_unique<FileSizeLimit>(1024);
        QVERIFY(full->isActive());
        QVERIFY(document.setWeight(1, QStringLiteral("55")));
        QVERIFY(QTest::qWaitFor([&] { return written.size() == 1; }));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(attempts, 2);
        QCOMPARE(fileBytes(store.folder() + u'/' + id + QStringLiteral(".grd")), classBytes(document));
    }
};

QTEST_GUILESS_MAIN(TestRecoveryScheduler)
#include "tst_recoveryscheduler.moc"
