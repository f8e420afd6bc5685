#pragma once

#include "core/session/recoverystore.h"

#include <QString>
#include <functional>

class QWidget;

// At start-up, offers the recovery copies that a Quillory which closed without saving left behind, one after
// another: "Recover" opens the document as it was, unsaved, under its own name and folder; "Discard" removes
// the copy; "Later" keeps it for the next start. A copy that does not read is reported and kept aside. Once a
// document is recovered, the copies still waiting stay for the next start: one document is open at a time.
class RecoveryOffer {
public:
    // Opens copy as the document (its bytes given); false, with error set, when they do not read.
    using Opener =
        std::function<bool(const RecoveryStore::Copy& copy, const QByteArray& bytes, QString& error)>;

    RecoveryOffer(QWidget* parent, const RecoveryStore& store, Opener open);

    // Asks about every copy left behind; true when a document was recovered.
    bool run();

    // The question asked for copy.
    static QString question(const RecoveryStore::Copy& copy);

private:
    void reportDamaged(const RecoveryStore::Damaged& damaged);

    QWidget* parent_;
    const RecoveryStore& store_;
    Opener open_;
};
