#pragma once

#include "gui/grades/editgridscreen.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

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
// Paste Column stores a column copied from a spreadsheet as the grade column chosen in the Edit Grid, for
// every student in list order, as one step; it is enabled while such a column is chosen and the clipboard
// holds text.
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

    // What Paste Column asks of the window: the grade column chosen in the screen in front (none when the
    // Edit Grid is not in front or has none chosen), and where to say what was pasted.
    struct PasteColumnHooks {
        std::function<std::optional<EditGridScreen::GradeColumn>()> chosenColumn;
        std::function<void(const QString&)> showStatus;
    };
    void setPasteColumnHooks(PasteColumnHooks hooks);

    void undo();
    void redo();
    // Refuses the whole paste, with a message naming the first bad line, when a line is no grade or there
    // are more lines than students; fewer lines fill the first students only.
    void pasteColumn();
    // Brings the items' enabled state and text up to date.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditableDocument& document() const;
    // The focused text box when it has typing of its own to undo (or redo), else nullptr.
    static QWidget* boxWithOwnStep(bool redo);
    std::optional<EditGridScreen::GradeColumn> chosenColumn() const;

    Session& session_;
    QWidget* window_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* pasteColumn_ = nullptr;
    PasteColumnHooks hooks_;
    // The toolbar's buttons; the toolbar may go before this menu as the window closes.
    QPointer<QAction> undoButton_;
    QPointer<QAction> redoButton_;
};
