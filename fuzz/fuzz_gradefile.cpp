// Feeds arbitrary bytes to the grade file reader; whatever reads must write and read back the same.
#include "core/grades/gradebook.h"
#include "core/grades/gradefile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Gradebook book;
    QString error;
    if (!readGradeRecords(bytes, book, error)) {
        if (error.isEmpty())
            std::abort(); // a failure always says what was wrong
        return 0;
    }
    QByteArray written;
    if (!writeGradeRecords(book, written, error))
        return 0; // a text holding a double quote can be read from a hand-made file but never written
    Gradebook again;
    QByteArray rewritten;
    if (!readGradeRecords(written, again, error) || !writeGradeRecords(again, rewritten, error) ||
        rewritten != written)
        std::abort();
    return 0;
}
