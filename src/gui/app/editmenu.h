#pragma once

#include <QObject>

class EditableDocument;
class QAction;
class QEvent;
class QMenu;
class QToolBar;
class QWidget;
class Session;

// The Edit menu's Undo and Redo. They act on the open document's history and name its next step ("Undo
// Grade 3 of Quiz for Adams, Ann"). A focused text box that has typing of its own to undo or redo keeps
// its own Undo and Redo, by key and by menu; the document's take over once the box has none left.
class EditMenu : public QObject {
    Q_OBJECT
public:
    // Fills menu, a menu of window, with the two items and follows both documents of session.
    EditMenu(Session& session, QWidget* window, QMenu* menu);

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    // Puts the toolbar's Undo and Redo buttons (Toolbar1_undo, Toolbar1_redo) into bar before before,
    // enabled as the menu items are and with the step as their tip.
    void addToolbarButtons(QToolBar* bar, QAction* before);

    void undo();
    void redo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditableDocument& document() const;
    // The focused text box when it has typing of its own to undo (or redo), else nullptr.
    static QWidget* boxWithOwnStep(bool redo);
    void update();

    Session& session_;
    QWidget* window_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* undoButton_ = nullptr;
    QAction* redoButton_ = nullptr;
};
