#pragma once

#include <QString>

class GradeTabStrip;
class QWidget;
class ScreenHost;

// What a screen, dialog or command may ask of the window that hosts it: the caption, the two enabling
// tables, the busy pointer, the stack of working screens, the grade tabs, and single commands to take away
// while a screen is active and give back when it closes. The main window implements it; nothing outside
// gui/app knows the main window itself.
class WindowHost {
public:
    // The commands of the toolbar and the menus that a screen may take away and give back. Each stands for
    // all of its controls: its toolbar button, its File or Options item.
    enum class Command { New, Open, Save, SaveAs, Print, Backup, Restore, Delete, Close, AddStudent };

    // The application title, alone the caption while no document is open.
    static inline const QString AppTitle = QStringLiteral("Quillory");

    virtual ~WindowHost() = default;

    // The window that dialogs and message boxes belong to.
    virtual QWidget* dialogParent() = 0;

    // Caption "Quillory for <documentFileName>", or the application title alone.
    virtual void setDocumentCaption() = 0;
    virtual void setTitleCaption() = 0;

    // The enabling tables: document open, and no document (which also empties the class and the plan).
    virtual void enterDocumentOpenState() = 0;
    virtual void enterNoDocumentState() = 0;
    // One command enabled or disabled, for a screen that takes it away while it is active.
    virtual void setCommandEnabled(Command command, bool enabled) = 0;

    // A short note for the teacher in the main window's status bar.
    virtual void showStatusMessage(const QString& text) = 0;

    // The hourglass pointer while file or print work runs.
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;

    // Names the full path of a file just written (a save, a copy, a backup, an export) in the status bar.
    virtual void announceSaved(const QString& path) = 0;

    // The working screens in the window's inner area, and the grade tab strip above them.
    virtual ScreenHost& screens() = 0;
    virtual GradeTabStrip& gradeTabs() = 0;

protected:
    WindowHost() = default;
    WindowHost(const WindowHost&) = default;
    WindowHost& operator=(const WindowHost&) = default;
};
