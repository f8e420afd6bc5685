#include "core/session/session.h"

#include <QDir>
#include <QFileInfo>

Session::Session(QObject* parent) : QObject(parent) {}

void Session::setUnsavedChanges(bool changed) {
    if (changed == unsavedChanges_)
        return;
    unsavedChanges_ = changed;
    emit unsavedChangesChanged(changed);
}

QString Session::documentSavePath() {
    if (documentFolder.isEmpty())
        documentFolder = QDir::currentPath();
    return QDir(documentFolder).filePath(currentFilePath);
}

void Session::setDocumentFromChosenFile(const QString& fullPath, const QString& fileTitle) {
    currentFilePath = fileTitle.isEmpty() ? QFileInfo(fullPath).fileName() : fileTitle;
    documentFolder = QFileInfo(fullPath).absolutePath();
}

void Session::setNewDocumentName(const QString& fileName) {
    currentFilePath = fileName;
    documentFolder.clear();
}
