// The recovery write of the largest class as the program makes it while the teacher types: the class
// written in its file layout, then the copy and its record through the safe writer (each write synced to
// the disk). Measured whole, and as the interface thread sees it when the writer thread does the writing:
// only the file layout is made there. Neither should come near a frame (16 ms); measured, not asserted.
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/session/recoverystore.h"
#include "core/session/recoverywriter.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

class BenchRecovery : public QObject {
    Q_OBJECT

private slots:
    void writeTheLargestClassCopy() {
        Gradebook book;
        QString error;
        QVERIFY2(readGradeRecords(Fixtures::readFixture(QStringLiteral("largest-class.grd")), book, error),
                 qPrintable(error));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const RecoveryStore store(dir.filePath(QStringLiteral("recovery")));
        const QString id = RecoveryStore::newId();
        const QString document = dir.filePath(QStringLiteral("largest-class.grd"));
        bool ok = true;
        QBENCHMARK {
            QByteArray bytes;
            ok =
                ok && writeGradeRecords(book, bytes, error) &&
                store.write(id, document, DocumentKind::Class, QDateTime::currentDateTimeUtc(), bytes, error);
        }
        QVERIFY2(ok, qPrintable(error));
    }

    void handTheLargestClassCopyToTheWriter() {
        Gradebook book;
        QString error;
        QVERIFY2(readGradeRecords(Fixtures::readFixture(QStringLiteral("largest-class.grd")), book, error),
                 qPrintable(error));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RecoveryWriter writer(RecoveryStore(dir.filePath(QStringLiteral("recovery"))));
        const QString id = RecoveryStore::newId();
        const QString document = dir.filePath(QStringLiteral("largest-class.grd"));
        bool ok = true;
        QBENCHMARK {
            QByteArray bytes;
            ok = ok && writeGradeRecords(book, bytes, error);
            writer.write(id, document, DocumentKind::Class, QDateTime::currentDateTimeUtc(), bytes);
        }
        writer.waitForDone();
        QVERIFY2(ok, qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(BenchRecovery)
#include "bench_recovery.moc"
