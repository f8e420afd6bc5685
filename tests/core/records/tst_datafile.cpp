// The one place that reads and writes data files: a write that fails anywhere (a full disk at the first
// byte or after the first buffer) leaves the old file byte for byte and says why; a read takes only
// regular files, never blocks and never takes more than the size limit.
#include "core/records/datafile.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writePlain(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Records of a data file, count of them; 200,000 records are far more than one write buffer.
QByteArray records(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "\"record " + QByteArray::number(i) + "\"\r\n";
    return bytes;
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void writeReplacesTheFile() {
        const QString path = dir_.filePath(QStringLiteral("replace.grd"));
        QVERIFY(writePlain(path, "old"));
        QString error;
        QVERIFY2(DataFile::write(path, records(3), error), qPrintable(error));
        QCOMPARE(fileBytes(path), records(3));
    }

    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("count");
        QTest::newRow("nothing written at all") << qint64(0) << 3;
        QTest::newRow("small file, disk full inside it") << qint64(10) << 3;
        QTest::newRow("failure after the first buffer") << qint64(20000) << 200000;
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(qint64, limit);
        QFETCH(int, count);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("class.grd"));
        const QByteArray old = records(2);
        QVERIFY(writePlain(path, old));

        QString error;
        bool written = true;
        {
            FileSizeLimit full(static_cast<rlim_t>(limit));
            QVERIFY(full.isActive());
            written = DataFile::write(path, records(count), error);
        }
        QVERIFY(!written);
        QVERIFY2(error.startsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QCOMPARE(fileBytes(path), old);
        // The temporary file is gone with the failure.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"class.grd"});
    }

    void writeIntoAMissingFolderFails() {
        QString error;
        QVERIFY(!DataFile::write(dir_.filePath(QStringLiteral("missing/plan.pln")), records(1), error));
        QVERIFY2(error.contains(QStringLiteral("plan.pln")), qPrintable(error));
    }

    void readTakesARegularFile() {
        const QString path = dir_.filePath(QStringLiteral("plain.pln"));
        QVERIFY(writePlain(path, records(5)));
        QByteArray bytes;
        QString error;
        QVERIFY2(DataFile::read(path, bytes, error), qPrintable(error));
        QCOMPARE(bytes, records(5));
    }

    void readTakesAFileThatClaimsNoSize() {
        // /proc files say they are empty yet hold text: the reader reads to the end, not to the size.
        QByteArray bytes;
        QString error;
        QVERIFY2(DataFile::read(QStringLiteral("/proc/self/status"), bytes, error), qPrintable(error));
        QVERIFY(bytes.contains("Name:"));
    }

    void readRefusesWhatIsNotAFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("character device") << QStringLiteral("/dev/zero") << QStringLiteral("a device");
        QTest::newRow("link to a device")
            << dir_.filePath(QStringLiteral("zero.grd")) << QStringLiteral("a device");
        QTest::newRow("pipe with no writer")
            << dir_.filePath(QStringLiteral("fifo.pln")) << QStringLiteral("a pipe");
        QTest::newRow("folder") << dir_.path() << QStringLiteral("a folder");
        QTest::newRow("missing file")
            << dir_.filePath(QStringLiteral("none.grd")) << QString::fromLocal8Bit(std::strerror(ENOENT));
    }
    void readRefusesWhatIsNotAFile() {
        QFETCH(QString, path);
        QFETCH(QString, mentions);
        QFile::link(QStringLiteral("/dev/zero"), dir_.filePath(QStringLiteral("zero.grd")));
        mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("fifo.pln"))).constData(), 0600);

        // Should the open ever block on the pipe, a writer comes after a while and ends the wait, so the
        // test fails instead of hanging.
        std::atomic<bool> done{false};
        std::thread rescue([&] {
            for (int i = 0; i < 50 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done) {
                const int fd =
                    ::open(QFile::encodeName(dir_.filePath(QStringLiteral("fifo.pln"))).constData(),
                           O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        QByteArray bytes = "untouched";
        QString error;
        const bool read = DataFile::read(path, bytes, error);
        done = true;
        rescue.join();
        QVERIFY(!read);
        QVERIFY2(error.contains(mentions), qPrintable(error));
        QCOMPARE(bytes, QByteArray("untouched"));
    }

    void readRefusesAFileOverTheLimit() {
        const QString path = dir_.filePath(QStringLiteral("huge.grd"));
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(DataFile::MaxSize + 1)); // sparse: no disk space used
        huge.close();
        QByteArray bytes;
        QString error;
        QVERIFY(!DataFile::read(path, bytes, error));
        QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error));
        QVERIFY(bytes.isEmpty());
        QFile::remove(path);
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
