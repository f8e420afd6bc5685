#include "core/records/editabledocument.h"

#include <QUndoCommand>

EditableDocument::EditableDocument(QObject* parent) : QObject(parent) {
    connect(&stack_, &QUndoStack::cleanChanged, this, &EditableDocument::updateModified);
}

EditableDocument::~EditableDocument() {
    // The stack announces its clearing while it is destroyed; by then the derived document, whose
    // handlers listen to it, is gone already.
    stack_.disconnect();
}

bool EditableDocument::isModified() const {
    return macroOpen_ || !stack_.isClean();
}

void EditableDocument::markSaved() {
    // The stack cannot be marked clean inside a macro: the saved part of a batch becomes its own step.
    closeMacro();
    stack_.setClean();
    updateModified();
}

void EditableDocument::markUnsaved() {
    stack_.resetClean();
    updateModified();
}

void EditableDocument::undo() {
    if (stack_.canUndo())
        stack_.undo();
}

void EditableDocument::redo() {
    if (stack_.canRedo())
        stack_.redo();
}

void EditableDocument::clearHistory() {
    stack_.clear(); // also drops an open macro
    macroOpen_ = false;
    batchWanted_ = false;
    stack_.setClean();
    updateModified();
}

void EditableDocument::push(QUndoCommand* command) {
    if (batchWanted_)
        openMacro();
    pushing_ = true;
    stack_.push(command);
    pushing_ = false;
}

void EditableDocument::beginBatch(const QString& text) {
    endBatch();
    batchText_ = text;
    batchWanted_ = true;
    openMacro(); // the batch is a change from its start, even when nothing follows
}

void EditableDocument::endBatch() {
    batchWanted_ = false;
    closeMacro();
}

void EditableDocument::openMacro() {
    if (macroOpen_)
        return;
    pushing_ = true;
    stack_.beginMacro(batchText_);
    pushing_ = false;
    macroOpen_ = true;
    updateModified();
}

void EditableDocument::closeMacro() {
    if (!macroOpen_)
        return;
    macroOpen_ = false;
    pushing_ = true;
    stack_.endMacro();
    pushing_ = false;
    updateModified();
}

void EditableDocument::updateModified() {
    const bool modified = isModified();
    if (modified == lastModified_)
        return;
    lastModified_ = modified;
    emit modifiedChanged(modified);
}
