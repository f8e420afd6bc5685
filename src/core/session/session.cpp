/*
 * Keeps one derived flag, unsavedChanges_, in step with its three sources: pending screen input
 * and the modified state of each document. Changes to them lead to updateUnsavedChanges(), which
 * signals only when the combined value flips. The rest pairs the document lock with its read-only
 * reason and keeps the name and folder that make up the save path.
 */
#include "core/session/session.h"

#include "core/session/documentlock.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

Session::Session(QObject* parent) : QObject(parent) {
    connect(&classDocument_, &EditableDocument::modifiedChanged, this, &Session::updateUnsavedChanges);
    connect(&planDocument_, &EditableDocument::modifiedChanged, this, &Session::updateUnsavedChanges);
}

// Defaulted here because the header only forward-declares DocumentLock, and the unique_ptr needs
// the full type to delete it.
Session::~Session() = default;

void Session::setDocumentLock(std::unique_ptr<DocumentLock> lock, const QString& readOnlyBecause) {
    lock_ = std::move(lock);
    readOnlyBecause_ = readOnlyBecause;
}

void Session::releaseDocumentLock() {
    lock_.reset(); // the lock file goes with it
    readOnlyBecause_.clear();
}

void Session::updateUnsavedChanges() {
    const bool changed = pendingInput_ || classDocument_.isModified() || planDocument_.isModified();
    if (changed == unsavedChanges_)
        return;
    unsavedChanges_ = changed;
    emit unsavedChangesChanged(changed);
}

void Session::markSaved() {
    pendingInput_ = false;
    classDocument_.markSaved();
    planDocument_.markSaved();
    // Covers the case where only pendingInput_ was set, so that neither document has a change to
    // signal.
    updateUnsavedChanges();
}

void Session::setPendingInput(bool pending) {
    pendingInput_ = pending;
    updateUnsavedChanges();
}

void Session::closeDocuments() {
    pendingInput_ = false;
    releaseDocumentLock();
    classDocument_.clear();
    planDocument_.clear();
    updateUnsavedChanges();
}

QString Session::documentSavePath() {
    if (documentFolder.isEmpty())
        documentFolder = QDir::currentPath();
    return QDir(documentFolder).filePath(documentFileName);
}

void Session::setDocumentFromChosenFile(const QString& fullPath, const QString& fileTitle) {
    documentFileName = fileTitle.isEmpty() ? QFileInfo(fullPath).fileName() : fileTitle;
    documentFolder = QFileInfo(fullPath).absolutePath();
}

void Session::setNewDocumentName(const QString& fileName) {
    documentFileName = fileName;
    documentFolder.clear();
}
