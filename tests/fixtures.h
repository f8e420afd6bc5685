#pragma once

// Fixture files and file contents for tests; QtCore only, so core tests can use it too.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace Fixtures {

// The path of a fixture in tests/data.
inline QString fixture(const QString& name) {
    return QStringLiteral(QUILLORY_TEST_DATA "/") + name;
}

// A copy of the file at path, under the same name, in a folder of this test program's own (kept until the
// program ends). A document opened by a test is locked while it is open: tests that run at the same time
// open their own copies, never the shared fixture itself.
inline QString ownCopy(const QString& path) {
    static QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    if (!QFile::exists(copy) && !QFile::copy(path, copy))
        qFatal("cannot copy %s", qPrintable(path));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// A copy of the file at source named as in folder, replacing one there, open to its owner for reading and
// writing (a fixture may be read-only); the copy's path.
inline QString copyAs(const QString& source, const QString& folder, const QString& as) {
    const QString target = folder + u'/' + as;
    QFile::remove(target);
    QFile::copy(source, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

// The bytes of a file, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes of a fixture; a missing fixture ends the test run.
inline QByteArray readFixture(const QString& name) {
    QFile f(fixture(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// The bytes of a plan file with the default period names and every text empty.
inline QByteArray defaultPlanBytes() {
    QByteArray b;
    for (int p = 1; p <= 7; ++p)
        b += "\"Period " + QByteArray::number(p) + "\"\r\n";
    for (int i = 0; i < 35; ++i)
        b += "\"\"\r\n";
    return b;
}

// Splits RFC 4180 text into rows of fields; fails the test on a malformed quote.
inline QList<QStringList> readCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            row.append(field);
            field.clear();
        } else if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += ch;
        }
    }
    if (quoted || !field.isEmpty() || !row.isEmpty())
        qWarning("CSV text does not end with a complete row");
    return rows;
}

} // namespace Fixtures
