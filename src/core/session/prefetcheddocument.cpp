#include "core/session/prefetcheddocument.h"

#include "core/grades/gradefile.h"
#include "core/records/datafile.h"
#include "core/records/documentkind.h"
#include "core/session/documentlock.h"
#include "core/session/recoverystore.h"

#include <QFileInfo>
#include <QThread>
#include <utility>

std::unique_ptr<PrefetchedDocument> PrefetchedDocument::start(const QString& named,
                                                              const RecoveryStore& store) {
    if (named.isEmpty() || store.holdsCopies())
        return nullptr;
    // Made absolute because takeLock() compares paths as plain text; links are not resolved.
    return std::make_unique<PrefetchedDocument>(QFileInfo(named).absoluteFilePath());
}

bool PrefetchedDocument::startsEarly() {
    return QThread::idealThreadCount() >= 4;
}

PrefetchedDocument::PrefetchedDocument(const QString& path) : path_(path) {
    // Made before the application object where there are cores to spare: the calling thread, the main
    // one, is made known to Qt before the worker uses it, as the early session bus does.
    QThread::currentThread();
    worker_ = std::thread([this] { prepare(); });
}

PrefetchedDocument::~PrefetchedDocument() {
    // Destroying a std::thread that is still joinable would end the program.
    waitUntilPrepared();
}

void PrefetchedDocument::prepare() {
    auto lock = std::make_unique<DocumentLock>(path_);
    if (lock->tryLock() != DocumentLock::Taken)
        return; // asked about, or opened without a lock, by the ordinary opening
    // Kept before the reading, so a plan or an unreadable file still has its lock to hand over.
    lock_ = std::move(lock);
    QString error;
    if (!DataFile::read(path_, bytes_, error) ||
        !DocumentKind::wrongKindError(path_, DocumentKind::Class).isEmpty())
        return;
    // False here means the parsing failed, and takeClass() passes that on with the error; an empty
    // optional means nothing was parsed.
    classRead_ = readGradeRecords(bytes_, book_, error_);
}

void PrefetchedDocument::waitUntilPrepared() {
    if (worker_.joinable())
        worker_.join();
}

std::unique_ptr<DocumentLock> PrefetchedDocument::takeLock(const QString& path) {
    waitUntilPrepared();
    if (path != path_)
        return nullptr;
    return std::move(lock_);
}

std::optional<bool> PrefetchedDocument::takeClass(const QByteArray& bytes, Gradebook& book, QString& error) {
    waitUntilPrepared();
    if (!classRead_ || bytes != bytes_)
        return std::nullopt;
    // Emptied so that the moved-from book_ cannot be handed out a second time.
    const bool read = *std::exchange(classRead_, std::nullopt);
    book = std::move(book_);
    error = error_;
    return read;
}
