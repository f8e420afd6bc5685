// Recovery copies in the per-user data folder: written in the document's own layout with a record naming
// its owner, offered only once the owner is gone (a child process killed with SIGKILL, an earlier boot, a
// process id now used by another process, another host after a day), kept aside when they do not read,
// and under a full disk a failed write that leaves the teacher's file and the last good copy alone.
#include "core/session/recoverystore.h"

#include "childprocess.h"
#include "filesizelimit.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using Fixtures::fileBytes;
using Fixtures::fixture;
using Fixtures::readFixture;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool setAge(const QString& path, qint64 seconds) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                                               QFileDevice::FileModificationTime);
}

QString extensionOf(DocumentKind::Kind kind) {
    return kind == DocumentKind::Plan ? QStringLiteral(".pln") : QStringLiteral(".grd");
}

// Every file under folder with its bytes, by path relative to folder.
QMap<QString, QByteArray> filesIn(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        files.insert(name, fileBytes(dir.filePath(name)));
    return files;
}

QJsonObject recordOf(const QString& path) {
    return QJsonDocument::fromJson(fileBytes(path)).object();
}

// Changes the record of copy id as another owner would have written it.
bool rewriteRecord(const RecoveryStore& store, const QString& id, const QJsonObject& changes) {
    const QString path = store.folder() + u'/' + id + QStringLiteral(".json");
    QJsonObject record = recordOf(path);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        record[it.key()] = it.value();
    return writeFile(path, QJsonDocument(record).toJson());
}

const QJsonObject EarlierBoot{{"boot", "a-boot-before-this-one"}};

} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QTemporaryDir data_;
    QString classPath_;
    QString planPath_;

    void write(const RecoveryStore& store, const QString& id, DocumentKind::Kind kind,
               const QByteArray& bytes) {
        QString error;
        const QString document = kind == DocumentKind::Plan ? planPath_ : classPath_;
        QVERIFY2(store.write(id, document, kind, QDateTime::currentDateTimeUtc(), bytes, error),
                 qPrintable(error));
    }

    static void addKinds() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("class") << int(DocumentKind::Class) << readFixture(QStringLiteral("two-students.grd"));
        QTest::newRow("plan") << int(DocumentKind::Plan) << readFixture(QStringLiteral("week-multiline.pln"));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Run by hand without the test's environment, the copies still stay out of the real home.
        if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) {
            QVERIFY(data_.isValid());
            qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
        }
        QCOMPARE(RecoveryStore::defaultFolder(),
                 qEnvironmentVariable("XDG_DATA_HOME") + "/quillory/recovery");
        classPath_ = dir_.filePath(QStringLiteral("Period 3 Science.grd"));
        planPath_ = dir_.filePath(QStringLiteral("week.pln"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("largest-class.grd")), classPath_));
        QVERIFY(writeFile(planPath_, Fixtures::defaultPlanBytes()));
    }

    void init() { QVERIFY(QDir(RecoveryStore::defaultFolder()).removeRecursively()); }

    void aCopyIsTheDocumentsBytesWithARecord_data() { addKinds(); }
    void aCopyIsTheDocumentsBytesWithARecord() {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        const auto documentKind = DocumentKind::Kind(kind);
        const QMap<QString, QByteArray> documents = filesIn(dir_.path());
        RecoveryStore store;
        const QString id = RecoveryStore::newId();
        const QDateTime changed = QDateTime::currentDateTimeUtc().addSecs(-5);
        QString error;
        QVERIFY2(store.write(id, classPath_, documentKind, changed, bytes, error), qPrintable(error));

        QStringList expected{id + extensionOf(documentKind), id + ".json"};
        expected.sort();
        QCOMPARE(filesIn(store.folder()).keys(), expected);
        QCOMPARE(fileBytes(store.folder() + u'/' + id + extensionOf(documentKind)), bytes);
        const QJsonObject record = recordOf(store.folder() + u'/' + id + ".json");
        QCOMPARE(record.value("document").toString(), classPath_);
        QCOMPARE(record.value("kind").toString(), kind == DocumentKind::Plan ? "plan" : "class");
        QCOMPARE(QDateTime::fromString(record.value("changed").toString(), Qt::ISODateWithMs), changed);
        QCOMPARE(qint64(record.value("pid").toDouble()), QCoreApplication::applicationPid());
        QCOMPARE(record.value("host").toString(), QSysInfo::machineHostName());
        QCOMPARE(record.value("boot").toString().toLatin1(), QSysInfo::bootUniqueId());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(store.folder()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u); // the user's own
        // Nothing beside the teacher's documents.
        QCOMPARE(filesIn(dir_.path()), documents);
        // This process runs: its own copy is not offered.
        QVERIFY(store.abandoned().isEmpty());

        QVERIFY(store.remove(id));
        QVERIFY(filesIn(store.folder()).isEmpty());
    }

    void aCopyIsOfferedOnceItsOwnerIsKilled_data() { addKinds(); }
    void aCopyIsOfferedOnceItsOwnerIsKilled() {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        const QString bytesPath = dir_.filePath(QStringLiteral("bytes.tmp"));
        QVERIFY(writeFile(bytesPath, bytes));
        const QString id = RecoveryStore::newId();
        const QString document = kind == DocumentKind::Plan ? planPath_ : classPath_;
        ChildProcess child;
        QVERIFY(child.start({"--write-copy", id, document, QString::number(kind), bytesPath}));
        QCOMPARE(child.firstLine(), QStringLiteral("written"));
        QFile::remove(bytesPath);

        RecoveryStore store;
        QList<RecoveryStore::Damaged> damaged;
        QVERIFY(store.abandoned(&damaged).isEmpty()); // its owner runs
        child.kill();
        const QList<RecoveryStore::Copy> copies = store.abandoned(&damaged);
        QVERIFY(damaged.isEmpty());
        QCOMPARE(copies.size(), 1);
        const RecoveryStore::Copy& copy = copies.first();
        QCOMPARE(copy.id, id);
        QCOMPARE(copy.documentPath, document);
        QCOMPARE(int(copy.kind), kind);
        QCOMPARE(copy.pid, child.pid());
        QVERIFY(qAbs(copy.changed.secsTo(QDateTime::currentDateTimeUtc())) < 600);
        QByteArray read;
        QString error;
        QVERIFY2(RecoveryStore::read(copy, read, error), qPrintable(error));
        QCOMPARE(read, bytes);

        // Discard.
        QVERIFY(store.remove(id));
        QVERIFY(store.abandoned().isEmpty());
        QVERIFY(filesIn(store.folder()).isEmpty());
    }

    // Copies made by this process, then given the record another owner would have written.
    void ownersToldApart_data() {
        QTest::addColumn<QJsonObject>("owner");
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("offered");
        QTest::newRow("this process") << QJsonObject{} << qint64(0) << false;
        QTest::newRow("an earlier boot") << EarlierBoot << qint64(0) << true;
        // The process id now belongs to another process (this one) that started at another time.
        QTest::newRow("process id used again") << QJsonObject{{"started", "1"}} << qint64(0) << true;
        const QJsonObject otherHost{{"host", "staffroom-pc"}, {"machine", "feedc0ffee"}, {"boot", "b00t"}};
        QTest::newRow("another host, an hour") << otherHost << qint64(3600) << false;
        QTest::newRow("another host, two days") << otherHost << qint64(2 * 24 * 3600) << true;
    }
    void ownersToldApart() {
        QFETCH(QJsonObject, owner);
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, offered);
        RecoveryStore store;
        const QString id = RecoveryStore::newId();
        write(store, id, DocumentKind::Class, readFixture(QStringLiteral("two-students.grd")));
        QVERIFY(rewriteRecord(store, id, owner));
        QVERIFY(setAge(store.folder() + u'/' + id + ".json", ageSeconds));

        const QList<RecoveryStore::Copy> copies = store.abandoned();
        QCOMPARE(copies.size(), offered ? 1 : 0);
        if (offered)
            QCOMPARE(copies.first().id, id);
    }

    // Recover: the program that opened the copy writes it under the same id, and it is no longer offered.
    void aRecoveredCopyBecomesItsNewOwners() {
        RecoveryStore store;
        const QString id = RecoveryStore::newId();
        write(store, id, DocumentKind::Class, readFixture(QStringLiteral("two-students.grd")));
        QVERIFY(rewriteRecord(store, id, EarlierBoot));
        const QList<RecoveryStore::Copy> copies = store.abandoned();
        QCOMPARE(copies.size(), 1);
        QByteArray bytes;
        QString error;
        QVERIFY(RecoveryStore::read(copies.first(), bytes, error));
        QVERIFY(store.write(id, copies.first().documentPath, copies.first().kind, copies.first().changed,
                            bytes, error));
        QVERIFY(store.abandoned().isEmpty());
        QCOMPARE(fileBytes(copies.first().copyPath), bytes);
    }

    void severalCopiesOldestChangeFirst() {
        RecoveryStore store;
        const QString later = RecoveryStore::newId();
        const QString earlier = RecoveryStore::newId();
        QString error;
        const QByteArray bytes = readFixture(QStringLiteral("two-students.grd"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(store.write(later, classPath_, DocumentKind::Class, now, bytes, error));
        QVERIFY(store.write(earlier, planPath_, DocumentKind::Plan, now.addSecs(-60),
                            Fixtures::defaultPlanBytes(), error));
        QVERIFY(rewriteRecord(store, later, EarlierBoot));
        QVERIFY(rewriteRecord(store, earlier, EarlierBoot));
        const QList<RecoveryStore::Copy> copies = store.abandoned();
        QCOMPARE(copies.size(), 2);
        QCOMPARE(copies.at(0).id, earlier);
        QCOMPARE(copies.at(1).id, later);
    }

    // A copy whose owner is gone and that does not read is reported and moved aside, bytes intact.
    void aDamagedCopyIsKeptAside_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<QByteArray>("record"); // empty: the record as written
        QTest::newRow("record not a record")
            << int(DocumentKind::Class) << readFixture("two-students.grd") << QByteArray("{\"document\": ");
        QTest::newRow("class cut short")
            << int(DocumentKind::Class) << readFixture("broken-short.grd") << QByteArray();
        QTest::newRow("class of 46 students")
            << int(DocumentKind::Class) << readFixture("broken-46-students.grd") << QByteArray();
        QTest::newRow("plan cut short")
            << int(DocumentKind::Plan) << readFixture("short-6-records.pln") << QByteArray();
    }
    void aDamagedCopyIsKeptAside() {
        QFETCH(int, kind);
        QFETCH(QByteArray, copy);
        QFETCH(QByteArray, record);
        RecoveryStore store;
        const QString id = RecoveryStore::newId();
        write(store, id, DocumentKind::Kind(kind), copy);
        QVERIFY(rewriteRecord(store, id, EarlierBoot));
        const QString recordPath = store.folder() + u'/' + id + ".json";
        if (!record.isEmpty())
            QVERIFY(writeFile(recordPath, record));
        const QMap<QString, QByteArray> before = filesIn(store.folder());

        QList<RecoveryStore::Damaged> damaged;
        QVERIFY(store.abandoned(&damaged).isEmpty());
        QCOMPARE(damaged.size(), 1);
        QCOMPARE(damaged.first().id, id);
        QVERIFY(!damaged.first().reason.isEmpty());
        QCOMPARE(damaged.first().keptIn, store.damagedFolder());
        if (record.isEmpty())
            QCOMPARE(damaged.first().documentPath, kind == DocumentKind::Plan ? planPath_ : classPath_);
        // Moved, not deleted, and reported once.
        QVERIFY(filesIn(store.folder()).isEmpty());
        QCOMPARE(filesIn(store.damagedFolder()), before);
        damaged.clear();
        QVERIFY(store.abandoned(&damaged).isEmpty());
        QVERIFY(damaged.isEmpty());
        QCOMPARE(filesIn(store.damagedFolder()), before);
    }

    // A copy that failed to open later is set aside by the caller in the same way.
    void setAsideKeepsEverything() {
        RecoveryStore store;
        const QString first = RecoveryStore::newId();
        write(store, first, DocumentKind::Plan, Fixtures::defaultPlanBytes());
        const QMap<QString, QByteArray> files = filesIn(store.folder());
        QVERIFY(store.setAside(first));
        QCOMPARE(filesIn(store.damagedFolder()), files);
        QVERIFY(filesIn(store.folder()).isEmpty());
    }

    // What is left when a program ended between a record and its copy: nothing to recover.
    void aRecordWithoutItsCopyIsDropped() {
        RecoveryStore store;
        const QString id = RecoveryStore::newId();
        write(store, id, DocumentKind::Class, readFixture(QStringLiteral("two-students.grd")));
        QVERIFY(rewriteRecord(store, id, EarlierBoot));
        QVERIFY(QFile::remove(store.folder() + u'/' + id + ".grd"));
        QList<RecoveryStore::Damaged> damaged;
        QVERIFY(store.abandoned(&damaged).isEmpty());
        QVERIFY(damaged.isEmpty());
        QVERIFY(filesIn(store.folder()).isEmpty());
    }

    // A full disk: the write reports failure, the teacher's file and the last good copy stay as they were,
    // no temporary file is left, and the next attempt, with room again, succeeds.
    void aFullDiskFailsQuietlyAndALaterWriteSucceeds_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("the record fits, the copy does not") << 4096;
    }
    void aFullDiskFailsQuietlyAndALaterWriteSucceeds() {
        QFETCH(int, limit);
        const QByteArray teachers = fileBytes(classPath_);
        const QByteArray first = readFixture(QStringLiteral("two-students.grd"));
        const QByteArray larger = readFixture(QStringLiteral("largest-class.grd"));
        QVERIFY(larger.size() > limit);
        RecoveryStore store;
        const QString id = RecoveryStore::newId();
        write(store, id, DocumentKind::Class, first);
        const QStringList names = filesIn(store.folder()).keys();

        QString error;
        bool written = true;
        {
            FileSizeLimit full(static_cast<rlim_t>(limit));
            QVERIFY(full.isActive());
            written = store.write(id, classPath_, DocumentKind::Class, QDateTime::currentDateTimeUtc(),
                                  larger, error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(classPath_), teachers);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Period 3 Science.grd", "week.pln"}));
        QCOMPARE(filesIn(store.folder()).keys(), names);
        QCOMPARE(fileBytes(store.folder() + u'/' + id + ".grd"), first);

        QVERIFY2(
            store.write(id, classPath_, DocumentKind::Class, QDateTime::currentDateTimeUtc(), larger, error),
            qPrintable(error));
        QCOMPARE(fileBytes(store.folder() + u'/' + id + ".grd"), larger);
        QCOMPARE(filesIn(store.folder()).keys(), names);
        QCOMPARE(fileBytes(classPath_), teachers);
    }
};

// Helper mode: "--write-copy ID DOCUMENT KIND BYTESFILE" writes the bytes of BYTESFILE as recovery copy ID
// of DOCUMENT, prints "written" and keeps running until its standard input closes.
int main(int argc, char** argv) {
    if (argc == 6 && qstrcmp(argv[1], "--write-copy") == 0) {
        QCoreApplication app(argc, argv);
        const QStringList args = app.arguments();
        QString error;
        const bool ok = RecoveryStore().write(args.at(2), args.at(3), DocumentKind::Kind(args.at(4).toInt()),
                                              QDateTime::currentDateTimeUtc(), fileBytes(args.at(5)), error);
        std::printf("%s\n", ok ? "written" : qPrintable(error));
        ChildProcess::waitForParent();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestRecoveryStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoverystore.moc"
