#include "core/session/recoverystore.h"

#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"
#include "core/records/datafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {

const QString RecordExtension = QStringLiteral(".json");

// Who owns a copy: enough to tell on this host whether that process still runs, and whether it is the
// same process and not a later one that got its process id.
struct Owner {
    qint64 pid = 0;
    QString host;
    QByteArray machine; // the machine's unique id; the host name alone may be shared
    QByteArray boot;    // changes with every start of the machine
    QByteArray started; // the process's start time since boot (Linux), or empty
};

// The start time of process pid in clock ticks since boot, which a later process with the same id does
// not share; empty where the system does not tell.
QByteArray startTimeOf(qint64 pid) {
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The process name in parentheses may hold spaces; the fields after it are plain.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int startTimeField = 22 - 3; // field 22, counted from field 3 (the state)
    return fields.size() > startTimeField ? fields.at(startTimeField) : QByteArray();
#else
    Q_UNUSED(pid);
    return {};
#endif
}

Owner thisProcess() {
    Owner owner;
    owner.pid = QCoreApplication::applicationPid();
    owner.host = QSysInfo::machineHostName();
    owner.machine = QSysInfo::machineUniqueId();
    owner.boot = QSysInfo::bootUniqueId();
    owner.started = startTimeOf(owner.pid);
    return owner;
}

bool onThisHost(const Owner& owner, const Owner& self) {
    if (!owner.machine.isEmpty() && !self.machine.isEmpty())
        return owner.machine == self.machine;
    return owner.host == self.host;
}

// Whether owner, a process of this host, still runs.
bool isRunning(const Owner& owner, const Owner& self) {
    if (!owner.boot.isEmpty() && !self.boot.isEmpty() && owner.boot != self.boot)
        return false; // the machine was started again since
#ifdef Q_OS_UNIX
    if (::kill(pid_t(owner.pid), 0) == -1 && errno == ESRCH)
        return false;
#endif
    if (!owner.started.isEmpty()) {
        const QByteArray started = startTimeOf(owner.pid);
        if (!started.isEmpty() && started != owner.started)
            return false; // another process that got the same id
    }
    return true;
}

QString kindName(DocumentKind::Kind kind) {
    return kind == DocumentKind::Plan ? QStringLiteral("plan") : QStringLiteral("class");
}

QString extensionOf(DocumentKind::Kind kind) {
    return kind == DocumentKind::Plan ? QStringLiteral(".pln") : QStringLiteral(".grd");
}

QByteArray recordBytes(const QString& documentPath, DocumentKind::Kind kind, const QDateTime& changed) {
    const Owner owner = thisProcess();
    QJsonObject record;
    record[QStringLiteral("document")] = documentPath;
    record[QStringLiteral("kind")] = kindName(kind);
    record[QStringLiteral("changed")] = changed.toUTC().toString(Qt::ISODateWithMs);
    record[QStringLiteral("pid")] = owner.pid;
    record[QStringLiteral("host")] = owner.host;
    record[QStringLiteral("machine")] = QString::fromLatin1(owner.machine);
    record[QStringLiteral("boot")] = QString::fromLatin1(owner.boot);
    record[QStringLiteral("started")] = QString::fromLatin1(owner.started);
    return QJsonDocument(record).toJson();
}

// Reads the record at path; false with error set when it is not one.
bool readRecord(const QString& path, RecoveryStore::Copy& copy, Owner& owner, QString& error) {
    QByteArray bytes;
    if (!DataFile::read(path, bytes, error))
        return false;
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (!document.isObject()) {
        error = QStringLiteral("The record of the copy does not read: %1").arg(parse.errorString());
        return false;
    }
    const QJsonObject record = document.object();
    copy.documentPath = record.value(QStringLiteral("document")).toString();
    const QString kind = record.value(QStringLiteral("kind")).toString();
    copy.changed =
        QDateTime::fromString(record.value(QStringLiteral("changed")).toString(), Qt::ISODateWithMs);
    owner.pid = qint64(record.value(QStringLiteral("pid")).toDouble());
    owner.host = record.value(QStringLiteral("host")).toString();
    owner.machine = record.value(QStringLiteral("machine")).toString().toLatin1();
    owner.boot = record.value(QStringLiteral("boot")).toString().toLatin1();
    owner.started = record.value(QStringLiteral("started")).toString().toLatin1();
    if (kind != QStringLiteral("class") && kind != QStringLiteral("plan")) {
        error = QStringLiteral("The record of the copy names no document kind.");
        return false;
    }
    if (owner.pid <= 0 || !copy.changed.isValid()) {
        error = QStringLiteral("The record of the copy names no owner or no time.");
        return false;
    }
    copy.kind = kind == QStringLiteral("plan") ? DocumentKind::Plan : DocumentKind::Class;
    copy.pid = owner.pid;
    copy.host = owner.host;
    return true;
}

// Whether bytes read as a document of kind; error says why not.
bool readsAs(DocumentKind::Kind kind, const QByteArray& bytes, QString& error) {
    if (kind == DocumentKind::Plan) {
        LessonPlan plan;
        return readLessonRecords(bytes, plan, error);
    }
    Gradebook book;
    return readGradeRecords(bytes, book, error);
}

} // namespace

RecoveryStore::RecoveryStore(const QString& folder) : folder_(folder) {}

QString RecoveryStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quillory/recovery");
}

QString RecoveryStore::damagedFolder() const {
    return folder_ + QStringLiteral("/damaged");
}

QString RecoveryStore::newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString RecoveryStore::recordPath(const QString& id) const {
    return folder_ + u'/' + id + RecordExtension;
}

QString RecoveryStore::copyPath(const QString& id, DocumentKind::Kind kind) const {
    return folder_ + u'/' + id + extensionOf(kind);
}

bool RecoveryStore::write(const QString& id, const QString& documentPath, DocumentKind::Kind kind,
                          const QDateTime& changed, const QByteArray& bytes, QString& error) const {
    // Grades are private: the copies are for this user's eyes only, whatever the umask.
    if (!QDir().mkpath(folder_) ||
        !QFile::setPermissions(folder_,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        error = QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder_));
        return false;
    }
    // The record first: whatever is in the folder then names its owner, so that no other program takes
    // a copy for abandoned while this one is still writing it.
    return DataFile::write(recordPath(id), recordBytes(documentPath, kind, changed), error) &&
           DataFile::write(copyPath(id, kind), bytes, error);
}

bool RecoveryStore::remove(const QString& id) const {
    // The copy before its record, for the same reason as in write().
    bool gone = true;
    for (const DocumentKind::Kind kind : {DocumentKind::Class, DocumentKind::Plan}) {
        const QString path = copyPath(id, kind);
        if (QFileInfo::exists(path) && !QFile::remove(path))
            gone = false;
    }
    if (gone && QFileInfo::exists(recordPath(id)) && !QFile::remove(recordPath(id)))
        gone = false;
    return gone;
}

bool RecoveryStore::holdsCopies() const {
    return !QDir(folder_)
                .entryList({QStringLiteral("*") + RecordExtension}, QDir::Files | QDir::Hidden)
                .isEmpty();
}

QList<RecoveryStore::Copy> RecoveryStore::abandoned(QList<Damaged>* damaged) const {
    const Owner self = thisProcess();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Copy> copies;
    const QStringList records = QDir(folder_).entryList({QStringLiteral("*") + RecordExtension},
                                                        QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : records) {
        Copy copy;
        copy.id = name.chopped(RecordExtension.size());
        Owner owner;
        QString error;
        const QString record = recordPath(copy.id);
        const auto keepAside = [&](const QString& reason) {
            const bool moved = setAside(copy.id);
            if (damaged)
                damaged->append({copy.id, copy.documentPath, reason, moved ? damagedFolder() : folder_});
        };
        if (!readRecord(record, copy, owner, error)) {
            keepAside(error);
            continue;
        }
        if (onThisHost(owner, self)) {
            if (isRunning(owner, self))
                continue;
        } else if (QFileInfo(record).lastModified().secsTo(now) < OtherHostAgeSeconds) {
            continue;
        }
        copy.copyPath = copyPath(copy.id, copy.kind);
        if (!QFileInfo::exists(copy.copyPath)) {
            QFile::remove(record);
            continue;
        }
        QByteArray bytes;
        if (!read(copy, bytes, error) || !readsAs(copy.kind, bytes, error)) {
            keepAside(error);
            continue;
        }
        copies.append(copy);
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Copy& a, const Copy& b) { return a.changed < b.changed; });
    return copies;
}

bool RecoveryStore::read(const Copy& copy, QByteArray& bytes, QString& error) {
    return DataFile::read(copy.copyPath, bytes, error);
}

bool RecoveryStore::setAside(const QString& id) const {
    const QString aside = damagedFolder();
    if (!QDir().mkpath(aside))
        return false;
    bool moved = true;
    for (const QString& path :
         {copyPath(id, DocumentKind::Class), copyPath(id, DocumentKind::Plan), recordPath(id)}) {
        if (!QFileInfo::exists(path))
            continue;
        QString target = aside + u'/' + QFileInfo(path).fileName();
        // Nothing already kept aside is replaced.
        if (QFileInfo::exists(target))
            target += u'.' + QString::number(QDateTime::currentMSecsSinceEpoch());
        if (!QFile::rename(path, target))
            moved = false;
    }
    return moved;
}
