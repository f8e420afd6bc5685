// The lock beside an open document, with real processes holding it: a live holder keeps it and is named,
// one killed with SIGKILL loses it, a lock from another host is offered after a day, and a folder where no
// lock can be made gives no lock rather than an error.
#include "childprocess.h"
#include "core/session/documentlock.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using Fixtures::fileBytes;

namespace {

const char* outcomeName(DocumentLock::Outcome outcome) {
    switch (outcome) {
    case DocumentLock::Taken:
        return "Taken";
    case DocumentLock::NoLock:
        return "NoLock";
    case DocumentLock::Held:
        return "Held";
    case DocumentLock::HeldLongAgo:
        return "HeldLongAgo";
    }
    return "?";
}

QString thisUser() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool setAge(const QString& path, qint64 seconds) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                                               QFileDevice::FileModificationTime);
}

} // namespace

class TestDocumentLock : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString document_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Other users (the read-only case's child) may pass through, not write.
        QVERIFY(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                       QFileDevice::ExeGroup));
        document_ = dir_.filePath(QStringLiteral("Period 3 Science.grd"));
        QVERIFY(writeFile(document_, "class"));
    }

    void init() { QFile::remove(DocumentLock::lockPathOf(document_)); }

    // The lock is a hidden file beside the document that no document pattern lists.
    void theLockIsHiddenBesideTheDocument() {
        QCOMPARE(DocumentLock::lockPathOf(document_),
                 dir_.filePath(QStringLiteral(".Period 3 Science.grd.lock")));
        DocumentLock lock(document_);
        QCOMPARE(lock.tryLock(), DocumentLock::Taken);
        QVERIFY(QFileInfo(lock.lockPath()).isHidden());
        const QStringList patterns{"*.pla", "*.grd", "*.bup", "*.lba", "*.pln", "*.lbk"};
        QCOMPARE(QDir(dir_.path()).entryList(patterns, QDir::Files), QStringList{"Period 3 Science.grd"});
        QCOMPARE(QDir(dir_.path()).entryList(patterns, QDir::Files | QDir::Hidden),
                 QStringList{"Period 3 Science.grd"});
        lock.release();
        QVERIFY(!QFileInfo::exists(lock.lockPath()));
        QCOMPARE(lock.tryLock(), DocumentLock::Taken);
    }

    void aLiveHolderKeepsTheLockAndIsNamed() {
        ChildProcess child;
        QVERIFY(child.start({QStringLiteral("--hold"), document_}));
        QCOMPARE(child.firstLine(), QStringLiteral("Taken"));

        DocumentLock lock(document_);
        QCOMPARE(lock.tryLock(), DocumentLock::Held);
        QVERIFY(!lock.isLocked());
        const DocumentLock::Holder& holder = lock.holder();
        QCOMPARE(holder.pid, child.pid());
        QCOMPARE(holder.host, QSysInfo::machineHostName());
        QCOMPARE(holder.user, thisUser());
        QVERIFY(holder.onThisHost);
        QVERIFY(!holder.isThisProcess);
        QVERIFY(qAbs(holder.since.secsTo(QDateTime::currentDateTime())) < 600);
        QCOMPARE(lock.heldMessage(),
                 QStringLiteral("Period 3 Science.grd is open in Quillory by %1 on %2 since %3.")
                     .arg(thisUser(), QSysInfo::machineHostName(), DocumentLock::timeText(holder.since)));
        // Open Anyway does not take a lock whose holder runs on this host.
        QCOMPARE(lock.takeOver(), DocumentLock::Held);
        QVERIFY(QFileInfo::exists(lock.lockPath()));

        // The holder closes the document: the lock is free.
        child.finish();
        QCOMPARE(lock.tryLock(), DocumentLock::Taken);
    }

    void aKilledHolderLosesTheLock() {
        ChildProcess child;
        QVERIFY(child.start({QStringLiteral("--hold"), document_}));
        QCOMPARE(child.firstLine(), QStringLiteral("Taken"));
        child.kill();
        QVERIFY(QFileInfo::exists(DocumentLock::lockPathOf(document_))); // left behind

        DocumentLock lock(document_);
        QCOMPARE(lock.tryLock(), DocumentLock::Taken);
        qint64 pid = 0;
        QLockFile reader(lock.lockPath());
        QVERIFY(reader.getLockInfo(&pid, nullptr, nullptr));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    // A link to the document meets the same lock as the document itself.
    void aLinkToTheDocumentMeetsItsLock() {
        const QString link = dir_.filePath(QStringLiteral("link.grd"));
        QVERIFY(QFile::link(document_, link));
        QCOMPARE(DocumentLock::lockPathOf(link), DocumentLock::lockPathOf(document_));
        DocumentLock first(document_);
        QCOMPARE(first.tryLock(), DocumentLock::Taken);
        DocumentLock second(link);
        QCOMPARE(second.tryLock(), DocumentLock::Held);
        QVERIFY(QFile::remove(link));
    }

    void theSameProcessOpeningTwiceIsToldSo() {
        DocumentLock first(document_);
        QCOMPARE(first.tryLock(), DocumentLock::Taken);
        DocumentLock second(document_);
        QCOMPARE(second.tryLock(), DocumentLock::Held);
        QVERIFY(second.holder().isThisProcess);
        second.release(); // not its lock: nothing happens
        QVERIFY(first.isLocked());
        QVERIFY(QFileInfo::exists(first.lockPath()));
    }

    // Lock files made by hand as other programs leave them.
    void locksLeftByOthers_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("host");

        const QByteArray machine = QSysInfo::machineUniqueId();
        const QByteArray here = QSysInfo::machineHostName().toUtf8();
        const QByteArray other = "12345\nquillory\nstaffroom-pc\nfeedc0ffee\nb00t\n";
        QTest::newRow("another host, an hour")
            << other << qint64(3600) << int(DocumentLock::Held) << "staffroom-pc";
        QTest::newRow("another host, two days")
            << other << qint64(2 * 24 * 3600) << int(DocumentLock::HeldLongAgo) << "staffroom-pc";
        // This machine before its last start: the process id may belong to anyone now (here: process 1).
        QTest::newRow("this host, an earlier boot")
            << "1\nquillory\n" + here + '\n' + machine + "\nearlier-boot\n"
            << qint64(60) << int(DocumentLock::Taken) << QString();
        // A file that names no holder: judged by its age alone.
        QTest::newRow("empty, a minute")
            << QByteArray() << qint64(60) << int(DocumentLock::Held) << QString();
        QTest::newRow("empty, two days")
            << QByteArray() << qint64(2 * 24 * 3600) << int(DocumentLock::HeldLongAgo) << QString();
    }
    void locksLeftByOthers() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, ageSeconds);
        QFETCH(int, expected);
        QFETCH(QString, host);
        if (QSysInfo::machineUniqueId().isEmpty() &&
            QString::fromLatin1(QTest::currentDataTag()).contains("boot"))
            QSKIP("this machine has no unique id");
        const QString path = DocumentLock::lockPathOf(document_);
        QVERIFY(writeFile(path, content));
        QVERIFY(setAge(path, ageSeconds));

        DocumentLock lock(document_);
        QCOMPARE(outcomeName(lock.tryLock()), outcomeName(DocumentLock::Outcome(expected)));
        if (expected == DocumentLock::Taken)
            return;
        QCOMPARE(lock.holder().host, host);
        QVERIFY(!lock.holder().onThisHost);
        QCOMPARE(lock.holder().user, thisUser());
        // Open Anyway takes it.
        QCOMPARE(lock.takeOver(), DocumentLock::Taken);
        QVERIFY(lock.isLocked());
    }

    void noLockWhereNoneCanBeMade() {
        // The folder is gone.
        DocumentLock gone(dir_.filePath(QStringLiteral("missing/class.grd")));
        QCOMPARE(gone.tryLock(), DocumentLock::NoLock);
        QVERIFY(!gone.noLockReason().isEmpty());
    }

    // A folder the user may read but not write: the document opens without a lock, also when a lock left
    // by a process that is gone cannot be removed there. Root may write everywhere, so the attempt is made
    // by a child that runs as "nobody".
    void noLockInAReadOnlyFolder_data() {
        QTest::addColumn<bool>("staleLock");
        QTest::newRow("no lock there") << false;
        QTest::newRow("a lock left by a process that is gone") << true;
    }
    void noLockInAReadOnlyFolder() {
        QFETCH(bool, staleLock);
        const QString folder = dir_.filePath(QStringLiteral("readonly"));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        const QString document = folder + QStringLiteral("/plan.pln");
        const QString lockPath = DocumentLock::lockPathOf(document);
        QByteArray left;
        if (staleLock) {
            ChildProcess holder;
            QVERIFY(holder.start({QStringLiteral("--hold"), document}));
            QCOMPARE(holder.firstLine(), QStringLiteral("Taken"));
            holder.kill();
            left = fileBytes(lockPath);
            QVERIFY(!left.isEmpty());
        }
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        if (::geteuid() != 0) {
            DocumentLock lock(document);
            QCOMPARE(outcomeName(lock.tryLock()), "NoLock");
        } else {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody)
                QSKIP("no user nobody to drop to");
            const uid_t uid = nobody->pw_uid;
            const gid_t gid = nobody->pw_gid;
            ChildProcess child;
            QVERIFY(child.start({QStringLiteral("--try"), document}, [uid, gid] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(97);
            }));
            QCOMPARE(child.firstLine(), QStringLiteral("NoLock"));
            child.finish();
        }
        QCOMPARE(fileBytes(lockPath), left);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    }

    void theHeldMessage() {
        DocumentLock::Holder holder;
        holder.user = QStringLiteral("mrivera");
        holder.host = QStringLiteral("room-12");
        holder.since = QDateTime(QDate(2026, 12, 14), QTime(7, 5));
        QCOMPARE(
            DocumentLock::heldMessage(QStringLiteral("Period 3 Science.grd"), holder),
            QStringLiteral(
                "Period 3 Science.grd is open in Quillory by mrivera on room-12 since 12/14/2026 7:05 AM."));
    }
};

// Helper modes: "--hold PATH" takes the lock of PATH, prints the outcome and keeps the lock until its
// standard input closes; "--try PATH" prints the outcome and ends.
int main(int argc, char** argv) {
    if (argc == 3 && (qstrcmp(argv[1], "--hold") == 0 || qstrcmp(argv[1], "--try") == 0)) {
        QCoreApplication app(argc, argv);
        DocumentLock lock(QString::fromLocal8Bit(argv[2]));
        std::printf("%s\n", outcomeName(lock.tryLock()));
        if (qstrcmp(argv[1], "--hold") == 0)
            ChildProcess::waitForParent();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestDocumentLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentlock.moc"
