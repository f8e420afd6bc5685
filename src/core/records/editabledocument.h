#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

class QUndoCommand;

// The undo history shared by the class and the plan documents. Every change to a document is a command
// on its undo stack; the document is modified exactly while the stack is away from the state marked saved
// (or while a batch is being entered, see below). Opening, New and Close start an empty history. A batch
// gathers the commands pushed between beginBatch() and endBatch() into one step; it counts as a change
// from the moment it begins, and while it is open nothing can be undone or redone. A save in the middle of
// a batch ends the step there; the commands that follow start a new step of the same name.
class EditableDocument : public QObject {
    Q_OBJECT
public:
    ~EditableDocument() override;

    // Whether the document differs from what was last opened, created or saved.
    bool isModified() const;
    // The document as it stands has been saved.
    void markSaved();
    // The document as it stands differs from its file and no step leads back to it (a document recovered
    // after a crash): it is modified until it is saved.
    void markUnsaved();

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    // The name of the step that Undo or Redo would take back or do again ("Clear Week").
    QString undoText() const { return stack_.undoText(); }
    QString redoText() const { return stack_.redoText(); }
    // Nothing happens when there is nothing to take back or do again, or while a batch is open.
    void undo();
    void redo();

    // The history itself, for menus and buttons that follow it (canUndoChanged, undoTextChanged...).
    // Changes are made through the document's operations, never pushed here directly.
    QUndoStack& undoStack() { return stack_; }
    const QUndoStack& undoStack() const { return stack_; }

signals:
    void modifiedChanged(bool modified);

protected:
    explicit EditableDocument(QObject* parent = nullptr);

    // Forgets every step and the batch: the document as it now is counts as saved.
    void clearHistory();
    // Applies command and records it as a step (or as part of the open batch).
    void push(QUndoCommand* command);
    void beginBatch(const QString& text);
    void endBatch();
    bool isInBatch() const { return batchWanted_; }
    // True while push() is running, so that a document can tell its own steps from Undo and Redo.
    bool isPushing() const { return pushing_; }

private:
    void openMacro();
    void closeMacro();
    void updateModified();

    QUndoStack stack_;
    QString batchText_;
    bool batchWanted_ = false; // between beginBatch() and endBatch()
    bool macroOpen_ = false;   // the stack's macro for the batch has begun
    bool pushing_ = false;
    bool lastModified_ = false;
};
