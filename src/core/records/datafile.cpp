#include "core/records/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace DataFile {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString withPath(const QString& description, const QString& path) {
    return description + QStringLiteral(" (") + shown(path) + u')';
}

QString notAFile(const QString& path, const QString& whatItIs) {
    return QStringLiteral("%1 is %2, not a file; only files can be opened.").arg(shown(path), whatItIs);
}

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something other than a file");
}

// Opens path for reading without ever blocking (a pipe with no writer would wait for ever), and only when
// it is a regular file once opened, so nothing can swap in a device between a check and the open.
bool openRegular(const QString& path, QFile& file, QString& error) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = withPath(QString::fromLocal8Bit(std::strerror(errno)), path);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = notAFile(path, kindOf(status.st_mode));
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = withPath(file.errorString(), path);
        ::close(fd);
        return false;
    }
    return true;
}
#else
bool openRegular(const QString& path, QFile& file, QString& error) {
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = withPath(file.errorString(), path);
        return false;
    }
    return true;
}
#endif

QString tooLarge() {
    return QStringLiteral("The file is larger than %1 MB, far too large to be a data file of this program.")
        .arg(MaxSize / (1024 * 1024));
}

// The description of a failed write; a short write may leave no error text behind.
QString writeFailure(const QSaveFile& file, const QString& path) {
    const QString text = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    return withPath(text.isEmpty() ? QStringLiteral("The file could not be written completely") : text, path);
}

} // namespace

bool read(const QString& path, QByteArray& bytes, QString& error) {
    const QFileInfo info(path);
    if (info.isDir()) {
        error = notAFile(path, QStringLiteral("a folder"));
        return false;
    }
    if (info.exists() && !info.isFile()) {
        error = notAFile(path, QStringLiteral("a device, pipe or socket"));
#ifdef Q_OS_UNIX
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            error = notAFile(path, kindOf(status.st_mode));
#endif
        return false;
    }
    QFile file;
    if (!openRegular(path, file, error))
        return false;
    if (file.size() > MaxSize) {
        error = tooLarge();
        return false;
    }
    // Whatever size the file claims, never more than MaxSize + 1 bytes are taken in.
    QByteArray read;
    constexpr qint64 piece = 1024 * 1024;
    for (;;) {
        const qint64 room = MaxSize + 1 - read.size();
        const qint64 want = std::min(piece, room);
        const qsizetype had = read.size();
        read.resize(had + want);
        const qint64 got = file.read(read.data() + had, want);
        if (got < 0) {
            error = withPath(file.errorString(), path);
            return false;
        }
        read.resize(had + got);
        if (read.size() > MaxSize) {
            error = tooLarge();
            return false;
        }
        if (got == 0)
            break;
    }
    bytes = std::move(read);
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system at once and its failure shows there. Buffered, a
    // write that only filled the buffer would fail at the flush with no reason given, and commit() alone
    // would not notice it at all and replace the old file by a short one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = withPath(file.errorString(), path);
        return false;
    }
    // A short write (the disk filled up part-way) is tried again for the rest, which then fails with the
    // system's reason. On any failure the temporary file is discarded and the old file stays as it was.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            error = writeFailure(file, path);
            file.cancelWriting();
            return false;
        }
        done += written;
    }
    if (!file.flush()) {
        error = writeFailure(file, path);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = writeFailure(file, path);
        return false;
    }
    return true;
}

QString withExtension(const QString& path, const QString& extension) {
    if (path.size() >= 4 && path.at(path.size() - 4) == u'.')
        return path;
    return path + extension;
}

} // namespace DataFile
