/*
 * Decides whether a table may be written to a path or to the standard output, answering with a
 * sentence of refusal or an empty text. A path is compared with the class's own, then checked for
 * its kind, its name and, last, the content of a file already there. The first check that objects
 * gives the answer, so the order settles which reason the user sees. Nothing is written here.
 */
#include "core/grades/exporttarget.h"

#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"
#include "core/lessons/lessonplan.h"
#include "core/lessons/planfile.h"
#include "core/records/datafile.h"
#include "core/records/delimitedreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <initializer_list>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ExportTarget {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Only the end of the last path component counts, in any letter case: "Old.GRD" matches,
// "class.grd.csv" does not.
bool hasDocumentExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const char* extension : {".grd", ".pln", ".bup", ".lbk"})
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

// What an existing target holds when it is a document of this program: a class, or a plan (whose first item,
// a period name, is always written quoted, which a table's first cell never is).
QString documentHeld(const QString& path) {
    QByteArray bytes;
    // The readers need somewhere to put their messages, but the text is dropped: failing to read
    // as a class or a plan is the normal outcome for an ordinary table.
    QString error;
    if (!DataFile::read(path, bytes, error))
        return {};
    Gradebook book;
    if (readGradeRecords(bytes, book, error))
        return QStringLiteral("a class");
    LessonPlan plan;
    DelimitedReader reader(bytes);
    const auto first = reader.next();
    if (first && first->quoted && readLessonRecords(bytes, plan, error))
        return QStringLiteral("a lesson plan");
    return {};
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

// An inode number is unique only within its device, so both numbers must agree.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
#endif

QString isTheClass(const QString& targetPath) {
    return QStringLiteral("%1 is the class being exported; the table would replace it. Choose another file "
                          "name for the table.")
        .arg(shown(targetPath));
}

} // namespace

QString refusal(const QString& sourcePath, const QString& targetPath) {
    const QFileInfo target(targetPath);
    // This comparison needs neither file on disk, so it also covers a class whose path is chosen
    // but not yet written. An empty sourcePath means there is no path to protect.
    if (!sourcePath.isEmpty() && target.absoluteFilePath() == QFileInfo(sourcePath).absoluteFilePath())
        return isTheClass(targetPath);
#ifdef Q_OS_UNIX
    // stat() follows links, so a link to the class, a second hard link and the class itself all meet here.
    struct stat targetStatus {};
    // A failing stat(), as for an unused name or a link that leads nowhere, counts as no existing
    // target, and only the name check below still applies.
    const bool targetExists = ::stat(QFile::encodeName(targetPath).constData(), &targetStatus) == 0;
    if (targetExists) {
        struct stat sourceStatus {};
        if (!sourcePath.isEmpty() && ::stat(QFile::encodeName(sourcePath).constData(), &sourceStatus) == 0 &&
            sameFile(sourceStatus, targetStatus))
            return isTheClass(targetPath);
        if (!S_ISREG(targetStatus.st_mode))
            return QStringLiteral("%1 is %2, not a file; the table is written only to a file.")
                .arg(shown(targetPath), kindOf(targetStatus.st_mode));
    }
#else
    const bool targetExists = target.exists();
    if (targetExists && !target.isFile())
        return QStringLiteral("%1 is not a file; the table is written only to a file.")
            .arg(shown(targetPath));
    // A canonical path is empty for a file that does not exist. Without asking targetExists first,
    // a missing target and a missing source would compare equal and be refused as the same file.
    if (targetExists && !sourcePath.isEmpty() &&
        target.canonicalFilePath() == QFileInfo(sourcePath).canonicalFilePath())
        return isTheClass(targetPath);
#endif
    if (hasDocumentExtension(targetPath))
        return QStringLiteral("%1 is named as a class, lesson plan or backup (.grd, .pln, .bup, .lbk); the "
                              "table is not written under such a name. Choose a name ending in .csv.")
            .arg(shown(targetPath));
    // The content check comes last because it has to read the file; folders, pipes and devices
    // have already been turned away, so the read cannot hang on a pipe.
    if (targetExists) {
        const QString held = documentHeld(targetPath);
        if (!held.isEmpty())
            return QStringLiteral("%1 holds %2; the table would replace it. Choose another file name for the "
                                  "table.")
                .arg(shown(targetPath), held);
    }
    return {};
}

QString standardOutputRefusal(const QString& sourcePath) {
#ifdef Q_OS_UNIX
    struct stat output {};
    struct stat source {};
    // The descriptor itself is asked, since the process does not know the name behind a
    // redirection. If either call fails, for instance because the class has no file yet, nothing
    // is refused.
    if (::fstat(STDOUT_FILENO, &output) == 0 &&
        ::stat(QFile::encodeName(sourcePath).constData(), &source) == 0 && sameFile(output, source))
        return QStringLiteral("The standard output is %1, the class being exported; the table would replace "
                              "it.")
            .arg(shown(sourcePath));
#else
    Q_UNUSED(sourcePath)
#endif
    return {};
}

} // namespace ExportTarget
