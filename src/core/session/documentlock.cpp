#include "core/session/documentlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

namespace {

// The name of the user who owns path, or the user id as a number.
QString ownerOf(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(status.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(status.st_uid);
#else
    return QFileInfo(path).owner();
#endif
}

} // namespace

DocumentLock::DocumentLock(const QString& documentPath)
    : documentPath_(documentPath), lock_(lockPathOf(documentPath)) {
    // Held for as long as the document is open: never taken for stale by its age alone.
    lock_.setStaleLockTime(0);
}

DocumentLock::~DocumentLock() = default;

QString DocumentLock::lockPathOf(const QString& documentPath) {
    // The file itself, not a link to it, so that every way to the document meets the same lock.
    const QString canonical = QFileInfo(documentPath).canonicalFilePath();
    const QFileInfo document(canonical.isEmpty() ? documentPath : canonical);
    return document.dir().filePath(u'.' + document.fileName() + QStringLiteral(".lock"));
}

DocumentLock::Outcome DocumentLock::tryLock() {
    holder_ = {};
    noLockReason_.clear();
    if (lock_.isLocked())
        return Taken;
    // A lock file that another program has only just made holds no owner yet, and one that is being
    // removed vanishes: both are looked at again after a moment.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (lock_.tryLock(0))
            return Taken;
        switch (lock_.error()) {
        case QLockFile::NoError:
            return Taken;
        case QLockFile::PermissionError:
            noLockReason_ = QStringLiteral("The folder does not allow a lock file to be made.");
            return NoLock;
        case QLockFile::UnknownError:
            noLockReason_ = QStringLiteral("No lock file can be made in the folder.");
            return NoLock;
        case QLockFile::LockFailedError:
            break;
        }
        if (readHolder())
            break;
        QThread::msleep(20);
    }
#ifdef Q_OS_UNIX
    // A holder of this host whose process is gone left a lock that could not be removed: the folder lets
    // this user make no lock (nor remove one).
    if (holder_.onThisHost && holder_.pid > 0 && ::kill(pid_t(holder_.pid), 0) == -1 && errno == ESRCH) {
        noLockReason_ = QStringLiteral("The folder does not allow a lock file to be made.");
        return NoLock;
    }
#endif
    // Held. A holder on this host has been checked by the lock itself (its process runs); one on another
    // host, or a lock file that names nobody, is judged by its age.
    if (!holder_.onThisHost && holder_.since.isValid() &&
        holder_.since.secsTo(QDateTime::currentDateTime()) > OtherHostAgeSeconds)
        return HeldLongAgo;
    return Held;
}

DocumentLock::Outcome DocumentLock::takeOver() {
    if (lock_.isLocked())
        return Taken;
    // Refused while a process of this host holds the file (it is also locked by the system).
    lock_.removeStaleLockFile();
    return tryLock();
}

void DocumentLock::release() {
    lock_.unlock();
}

bool DocumentLock::readHolder() {
    const QString path = lock_.fileName();
    holder_.user = ownerOf(path);
    holder_.since = QFileInfo(path).lastModified();
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock_.getLockInfo(&pid, &host, &app))
        return false;
    holder_.pid = pid;
    holder_.host = host;
    // The lock file's fourth line is the machine's unique id, which tells hosts of one name apart.
    QByteArray machine;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.read(4096).split('\n');
        if (lines.size() > 3)
            machine = lines.at(3).trimmed();
    }
    const QByteArray ourMachine = QSysInfo::machineUniqueId();
    holder_.onThisHost = !machine.isEmpty() && !ourMachine.isEmpty() ? machine == ourMachine
                                                                     : host == QSysInfo::machineHostName();
    holder_.isThisProcess = holder_.onThisHost && pid == QCoreApplication::applicationPid();
    return true;
}

QString DocumentLock::heldMessage() const {
    return heldMessage(QFileInfo(documentPath_).fileName(), holder_);
}

QString DocumentLock::heldMessage(const QString& name, const Holder& holder) {
    const QString user = holder.user.isEmpty() ? QStringLiteral("an unknown user") : holder.user;
    const QString host = holder.host.isEmpty() ? QStringLiteral("an unknown computer") : holder.host;
    const QString since = holder.since.isValid() ? timeText(holder.since) : QStringLiteral("an unknown time");
    return QStringLiteral("%1 is open in Quillory by %2 on %3 since %4.").arg(name, user, host, since);
}

QString DocumentLock::timeText(const QDateTime& time) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(time.toLocalTime(), QStringLiteral("MM/dd/yyyy h:mm AP"));
}
