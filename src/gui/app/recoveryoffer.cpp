/*
 * Goes through the copies that the store reports as abandoned and asks about each in turn, until
 * one is opened or none is left. Unreadable copies are reported first, without a question. A copy
 * that is accepted is read and handed to the opener given at construction, and the result tells
 * the caller whether a document is now open.
 */
#include "gui/app/recoveryoffer.h"

#include "core/session/documentlock.h"
#include "gui/platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

RecoveryOffer::RecoveryOffer(QWidget* parent, const RecoveryStore& store, Opener open)
    : parent_(parent), store_(store), open_(std::move(open)) {}

QString RecoveryOffer::question(const RecoveryStore::Copy& copy) {
    const QFileInfo document(copy.documentPath);
    // A document never saved has a name but no folder yet.
    const QString folder = document.isRelative() ? QStringLiteral("not saved yet")
                                                 : QDir::toNativeSeparators(document.absolutePath());
    // One arg call fills all three places in a single pass, so a file name that itself contains
    // "%2" is shown as it is and not replaced by the folder.
    return QStringLiteral("Quillory closed without saving changes to %1 (%2), last changed %3. Recover them?")
        .arg(document.fileName(), folder, DocumentLock::timeText(copy.changed));
}

void RecoveryOffer::reportDamaged(const RecoveryStore::Damaged& damaged) {
    const QString name = damaged.documentPath.isEmpty() ? QStringLiteral("a document")
                                                        : QFileInfo(damaged.documentPath).fileName();
    Messages::ask(parent_,
                  QStringLiteral("The changes Quillory kept for %1 cannot be read: %2\nThey were kept in %3.")
                      .arg(name, damaged.reason, QDir::toNativeSeparators(damaged.keptIn)),
                  QStringLiteral("Recover"), QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok);
}

bool RecoveryOffer::run() {
    QList<RecoveryStore::Damaged> damaged;
    const QList<RecoveryStore::Copy> copies = store_.abandoned(&damaged);
    for (const RecoveryStore::Damaged& d : damaged)
        reportDamaged(d);
    for (const RecoveryStore::Copy& copy : copies) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Recover"), question(copy),
                        QMessageBox::NoButton, parent_);
        QPushButton* recover = box.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
        QPushButton* later = box.addButton(QStringLiteral("&Later"), QMessageBox::RejectRole);
        recover->setObjectName(QStringLiteral("cmdrecover"));
        discard->setObjectName(QStringLiteral("cmddiscard"));
        later->setObjectName(QStringLiteral("cmdlater"));
        box.setDefaultButton(recover);
        // Esc or closing the box counts as Later, so dismissing the question never discards a
        // copy.
        box.setEscapeButton(later);
        box.exec();
        if (box.clickedButton() == discard) {
            store_.remove(copy.id);
            continue;
        }
        if (box.clickedButton() != recover)
            continue;
        QByteArray bytes;
        QString error;
        // The opener runs only when the read succeeded, and its success ends the loop. With three
        // copies, Later on the first and a recovered second, the third is not asked about and this
        // run leaves it in the store.
        if (RecoveryStore::read(copy, bytes, error) && open_(copy, bytes, error))
            return true;
        // Kept aside, never lost: the teacher is told where.
        store_.setAside(copy.id);
        reportDamaged({copy.id, copy.documentPath, error, store_.damagedFolder()});
    }
    return false;
}
