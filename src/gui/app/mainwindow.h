#pragma once

#include "core/session/session.h"
#include "gui/common/screencontext.h"
#include "gui/common/windowhost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class EditMenu;
class FileChooser;
class DocumentCommands;
class RecoveryKeeper;
class RecoveryStore;
class GradeFileCommands;
class GradeTabStrip;
class LessonCommands;
class PrefetchedDocument;
class BackupCommands;
class FileDeletionDialog;
class HelpViewer;
class GradeReportScreen;
class AboutDialog;
class ClassOverviewWindow;
class Printer;
class ScreenHost;
class StatusNotes;

// The main window: owns the session, the file chooser and the printer; carries the toolbar, the menus, the
// date panel and the grade tab strip; hosts the working screens in its inner area and dispatches every
// command by the active mode. It is the one place that knows every subsystem: screens, dialogs and command
// objects receive its context (the session, this window as their WindowHost and the two services).
// Every command is in a menu with a key: the Go menu holds the two modes (Ctrl+L, Ctrl+G) and the four
// grade tabs, enabled as the tabs are, with Ctrl+Tab and Ctrl+Shift+Tab for the next and previous tab.
class MainWindow : public QMainWindow, public WindowHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    // The window's size at zoom 100 % when it opens.
    static QSize startSize();

    Session& session() { return session_; }
    FileChooser& chooser() { return *chooser_; }
    Printer& printer() { return *printer_; }
    // What every screen, dialog and command object of this window is given.
    ScreenContext context();

    // Toolbar button 1 to 13 (Toolbar1_N) and File menu item 0 to 11 (mnufileitem_N).
    QAction* toolbarButton(int position) const;
    QAction* fileItem(int index) const;

    // WindowHost
    QWidget* dialogParent() override { return this; }
    void setDocumentCaption() override;
    void setTitleCaption() override;
    void enterDocumentOpenState() override;
    void enterNoDocumentState() override;
    void setCommandEnabled(Command command, bool enabled) override;
    void showStatusMessage(const QString& text) override;
    void setBusy(bool busy) override;
    bool isBusy() const override { return busy_; }
    ScreenHost& screens() override { return *screens_; }
    GradeTabStrip& gradeTabs() override { return *gradeTabs_; }
    void announceSaved(const QString& path) override;

    // Offers the recovery copies left behind by a Quillory that closed without saving (from store, by
    // default the user's); true when a document was recovered and is open, unsaved.
    bool offerRecovery();
    bool offerRecovery(const RecoveryStore& store);
    // What keeps the recovery copies of the open document.
    RecoveryKeeper& recovery() { return *recovery_; }

    // Opens the class or plan file named on the command line as Open would after its choice, in the mode
    // its extension calls for (another extension: as the current mode's document). What was prepared for
    // it while the window was built is taken from ready, when given.
    void openFromCommandLine(const QString& path, PrefetchedDocument* ready = nullptr);
    // File "Export...": the open class as a CSV table.
    QAction* exportItem() const { return exportItem_; }
    // Options "Class &Overview": the open class at a glance, in a window beside the Edit Grid.
    QAction* overviewItem() const { return overviewItem_; }
    ClassOverviewWindow* overviewWindow() const;

    // The commands, as the toolbar and the menus dispatch them.
    void commandNew();
    void commandOpen();
    void commandSave();
    void commandSaveAs();
    void commandPrint();
    void commandBackup();
    void commandRestore();
    void commandDelete();
    void commandExit();
    void commandClose();
    void commandLessonsMode();
    void commandGradesMode();
    void commandAddStudent();
    void commandExport();
    void commandOverview();
    // Shows student in the Edit Grid when it is the working screen in front.
    void showStudentInEditGrid(int student);
    void commandStartupForm();
    void commandHelpContents();
    void commandHelpSearch();
    // F1: the help page of the screen or dialog in front.
    void commandHelpOnScreen();
    void commandDisclaimer();
    void commandAbout();

    // The windows of the Help menu and Delete while they are open, else nullptr.
    HelpViewer* helpViewer() const;
    FileDeletionDialog* deletionDialog() const;
    AboutDialog* aboutBox() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();
    void buildZoomItems(QMenu* options);
    void buildGoMenu();
    // The Go menu's tab items follow the tabs: enabled while a click on the tab would be taken, checked
    // for the tab in front.
    void updateTabItems();
    // Names the toolbar's buttons for screen readers (their captions without the padding of the tips).
    void nameToolbarButtons();
    void buildCentralArea();
    void startUp();
    void shutdown();
    // The toolbar button and the menu item of a command (either may be missing).
    std::array<QAction*, 2> controlsOf(Command command) const;
    void onTabPressed(int tab);
    void onTabReleased(int tab);
    void onTabClicked(int tab);
    bool confirmExit();
    // The document commands of the active mode.
    DocumentCommands& documentCommands() const;
    // The Grade Report screen when it is the working screen in front, else nullptr.
    GradeReportScreen* gradeReportInFront() const;

    Session session_;
    FileChooser* chooser_ = nullptr;
    Printer* printer_ = nullptr;
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::unique_ptr<GradeFileCommands> gradeCommands_;
    std::unique_ptr<LessonCommands> lessonCommands_;
    GradeTabStrip* gradeTabs_ = nullptr;
    ScreenHost* screens_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    // The toolbar button and the menu item of each command that has them.
    QHash<Command, std::array<QAction*, 2>> controls_;
    QAction* toolbarSpacer_ = nullptr; // Toolbar1_11, the room before the mode buttons
    QAction* lessonsButton_ = nullptr; // Toolbar1_12
    QAction* gradesButton_ = nullptr;  // Toolbar1_13
    QAction* exitItem_ = nullptr;
    QAction* addStudentItem_ = nullptr;
    QAction* exportItem_ = nullptr;
    QAction* overviewItem_ = nullptr;
    QPointer<ClassOverviewWindow> overviewWindow_;
    StatusNotes* statusNotes_ = nullptr;
    EditMenu* editMenu_ = nullptr;
    QAction* backupItem_ = nullptr;
    QAction* restoreItem_ = nullptr;
    QAction* deleteItem_ = nullptr;
    QActionGroup* modeGroup_ = nullptr;
    QAction* lessonsItem_ = nullptr; // Go, Lessons
    QAction* gradesItem_ = nullptr;  // Go, Grades
    std::array<QAction*, 4> tabItems_ = {};
    QAction* nextTabItem_ = nullptr;
    QAction* previousTabItem_ = nullptr;
    QPointer<QWidget> profileDialog_;
    std::unique_ptr<BackupCommands> backupCommands_;
    QPointer<HelpViewer> helpViewer_; // one viewer for contents and search, kept until shutdown
    QPointer<FileDeletionDialog> deletionDialog_;
    QPointer<AboutDialog> aboutBox_;
    bool busy_ = false;
    bool waitCursorShown_ = false; // the wait cursor this window set while busy
    bool exitConfirmed_ = false;
    bool shutDown_ = false;
};
