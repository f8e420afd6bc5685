#pragma once

// Fixture files and file contents for tests; QtCore only, so core tests can use it too.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace Fixtures {

// The path of a fixture in tests/data.
inline QString fixture(const QString& name) {
    return QStringLiteral(QUILLORY_TEST_DATA "/") + name;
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

} // namespace Fixtures
