#pragma once

#include "core/session/appstate.h"
#include "core/grades/gradebook.h"
#include "core/lessons/lessonplan.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class FileChooser;
class GradeTabStrip;
class Printer;
class ScreenHost;

// The main window: owns the application state, the open class and lesson plan, the file chooser and
// the printer; carries the toolbar, the menus, the date panel and the grade tab strip; hosts the working
// screens in its inner area and dispatches every command by the active mode.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString AppTitle = QStringLiteral("Quillory");

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    Gradebook& book() { return book_; }
    LessonPlan& plan() { return plan_; }
    FileChooser& chooser() { return *chooser_; }
    Printer& printer() { return *printer_; }
    GradeTabStrip& tabStrip() { return *tabStrip_; }
    ScreenHost& screens() { return *screens_; }

    // Toolbar button 1 to 13 (Toolbar1_N) and File menu item 0 to 11 (mnufileitem_N).
    QAction* toolbarButton(int position) const;
    QAction* fileItem(int index) const;

    // The enabling tables: document open, and no document (which also empties the class and the plan).
    void enterDocumentOpenState();
    void enterNoDocumentState();

    // Caption "Quillory for <CurrentFilePath>", or the application title alone.
    void setDocumentCaption();
    void setTitleCaption();

    // The hourglass pointer while file or print work runs.
    void setHourglass(bool on);
    bool isHourglass() const { return hourglass_; }

    // Where Save writes the open document: its folder and CurrentFilePath. A document that has no folder
    // yet takes the process's current folder, which from then on stays its folder.
    QString documentSavePath();
    // Remembers the folder of a document that was opened from path, and names it by the bare file name.
    void setDocumentFromChosenFile(const QString& fullPath, const QString& fileTitle);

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
    void commandStartupForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();
    void buildCentralArea();
    void startUp();
    void shutdown();
    void setAddStudentEnabled(bool enabled);
    void onTabPressed(int tab);
    void onTabReleased(int tab);
    void onTabClicked(int tab);
    bool confirmExit();

    AppState state_;
    Gradebook book_;
    LessonPlan plan_;
    FileChooser* chooser_ = nullptr;
    Printer* printer_ = nullptr;
    GradeTabStrip* tabStrip_ = nullptr;
    ScreenHost* screens_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QAction* toolbar_[14] = {};
    QAction* fileItems_[12] = {};
    QAction* addStudent_ = nullptr;
    QAction* backup_ = nullptr;
    QAction* restore_ = nullptr;
    QAction* delete_ = nullptr;
    QActionGroup* modeGroup_ = nullptr;
    QPointer<QWidget> profileDialog_;
    bool hourglass_ = false;
    bool exitConfirmed_ = false;
    bool shutDown_ = false;
};
