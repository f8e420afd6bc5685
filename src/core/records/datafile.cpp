#include "core/records/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DataFile {

bool read(const QString& path, QByteArray& bytes, QString& error) {
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        error = QStringLiteral("%1 is a folder, not a file.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString() + QStringLiteral(" (") + QDir::toNativeSeparators(path) + u')';
        return false;
    }
    if (file.size() > MaxSize) {
        error = QStringLiteral("The file is too large to be a data file of this program.");
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString() + QStringLiteral(" (") + QDir::toNativeSeparators(path) + u')';
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString() + QStringLiteral(" (") + QDir::toNativeSeparators(path) + u')';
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
