#include "gui/app/mainwindow.h"

#include "core/grades/averages.h"
#include "core/printing/twips.h"
#include "core/session/profilestore.h"
#include "gui/app/editmenu.h"
#include "gui/app/profiledialog.h"
#include "gui/app/toolbaricons.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/common/statusnotes.h"
#include "gui/files/backupcommands.h"
#include "gui/files/filedeletiondialog.h"
#include "gui/grades/editgrid.h"
#include "gui/grades/editgridscreen.h"
#include "gui/grades/gradefilecommands.h"
#include "gui/help/aboutdialog.h"
#include "gui/help/disclaimer.h"
#include "gui/help/helptopics.h"
#include "gui/help/helpviewer.h"
#include "gui/lessons/lessoncommands.h"
#include "gui/lessons/lessoneditorscreen.h"
#include "gui/platform/filechooser.h"
#include "gui/platform/messages.h"
#include "gui/platform/systemprinter.h"
#include "gui/platform/windowplacement.h"
#include "gui/platform/zoom.h"
#include "gui/reports/classreportdialog.h"
#include "gui/reports/gradereportscreen.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <tuple>

static void initResources() {
    Q_INIT_RESOURCE(quillory);
    Q_INIT_RESOURCE(toolbarpixels);
}

namespace {

struct ToolbarButton {
    int position;
    const char* icon;
    const char* tooltip;
};

const ToolbarButton PushButtons[] = {
    {2, "new", " New "},         {3, "open", " Open "},     {4, "save", " Save "},
    {5, "saveas", " Save As "},  {6, "print", " Print "},   {7, "backup", " Backup "},
    {8, "restore", " Restore "}, {9, "delete", " Delete "}, {10, "leave", " Leave "},
};

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    initResources();
    setObjectName(QStringLiteral("MDI1"));
    chooser_ = new FileChooser(this);
    auto* printer = new SystemPrinter(this);
    printer->setObjectName(QStringLiteral("Printer"));
    printer_ = printer;
    statusNotes_ = new StatusNotes(statusBar());
    connect(printer, &Printer::documentFinished, statusNotes_, &StatusNotes::showPrintout);
    buildToolbar();
    buildMenus();
    buildCentralArea();
    gradeCommands_ = std::make_unique<GradeFileCommands>(context());
    lessonCommands_ = std::make_unique<LessonCommands>(context());
    backupCommands_ = std::make_unique<BackupCommands>(
        context(), BackupCommands::Screens{[this] { showLessonEditor(context())->fillFromPlan(); },
                                           [this] { showEditGrid(context()); }});
    startUp();
}

QSize MainWindow::startSize() {
    return {Twips::toPixels(9670), Twips::toPixels(7300)};
}

ScreenContext MainWindow::context() {
    return ScreenContext{session_, *this, *chooser_, *printer_};
}

MainWindow::~MainWindow() {
    // Screens refer back to this window; take them down while it is still whole.
    if (screens_)
        screens_->closeAll();
    if (QGuiApplication::overrideCursor() && busy_)
        QGuiApplication::restoreOverrideCursor();
}

void MainWindow::buildToolbar() {
    auto* bar = new QToolBar(QStringLiteral("Toolbar"), this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ToolbarIcons::Side, ToolbarIcons::Side));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    toolbarButtons_[1] = bar->addSeparator();
    for (const ToolbarButton& b : PushButtons) {
        QAction* action = bar->addAction(ToolbarIcons::icon(QLatin1String(b.icon)), QString());
        action->setToolTip(QString::fromLatin1(b.tooltip));
        action->setText(QString::fromLatin1(b.tooltip).trimmed());
        toolbarButtons_[b.position] = action;
    }
    auto* placeholder = new QWidget(bar);
    placeholder->setFixedWidth(Twips::toPixels(800));
    toolbarButtons_[11] = bar->addWidget(placeholder);

    modeGroup_ = new QActionGroup(this);
    modeGroup_->setExclusive(true);
    toolbarButtons_[12] =
        bar->addAction(ToolbarIcons::icon(QStringLiteral("lessons")), QStringLiteral("Lessons"));
    toolbarButtons_[12]->setToolTip(QStringLiteral(" Lessons "));
    toolbarButtons_[13] =
        bar->addAction(ToolbarIcons::icon(QStringLiteral("grades")), QStringLiteral("Grades"));
    toolbarButtons_[13]->setToolTip(QStringLiteral(" Grades"));
    for (int i : {12, 13}) {
        toolbarButtons_[i]->setCheckable(true);
        modeGroup_->addAction(toolbarButtons_[i]);
    }
    for (int i = 1; i <= 13; ++i)
        toolbarButtons_[i]->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));

    connect(toolbarButtons_[2], &QAction::triggered, this, &MainWindow::commandNew);
    connect(toolbarButtons_[3], &QAction::triggered, this, &MainWindow::commandOpen);
    connect(toolbarButtons_[4], &QAction::triggered, this, &MainWindow::commandSave);
    connect(toolbarButtons_[5], &QAction::triggered, this, &MainWindow::commandSaveAs);
    connect(toolbarButtons_[6], &QAction::triggered, this, &MainWindow::commandPrint);
    connect(toolbarButtons_[7], &QAction::triggered, this, &MainWindow::commandBackup);
    connect(toolbarButtons_[8], &QAction::triggered, this, &MainWindow::commandRestore);
    connect(toolbarButtons_[9], &QAction::triggered, this, &MainWindow::commandDelete);
    connect(toolbarButtons_[10], &QAction::triggered, this, &MainWindow::commandExit);
    connect(toolbarButtons_[12], &QAction::triggered, this, &MainWindow::commandLessonsMode);
    connect(toolbarButtons_[13], &QAction::triggered, this, &MainWindow::commandGradesMode);

    // The date panel: white on black at the right end of the top bar.
    auto* stretch = new QWidget(bar);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(stretch);
    dateLabel_ = new QLabel(bar);
    dateLabel_->setObjectName(QStringLiteral("lbldate"));
    dateLabel_->setAlignment(Qt::AlignCenter);
    // Coloured through its palette, not a style sheet: a style sheet would bring in Qt's style-sheet style,
    // which reads its standard pictures through every image plugin at start-up.
    QPalette colours = dateLabel_->palette();
    // A toolbar draws its widgets in the button roles.
    for (QPalette::ColorRole back : {QPalette::Window, QPalette::Button})
        colours.setColor(back, Qt::black);
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(text, Qt::white);
    dateLabel_->setPalette(colours);
    dateLabel_->setAutoFillBackground(true);
    dateLabel_->setContentsMargins(8, 2, 8, 2);
    bar->addWidget(dateLabel_);

    addToolBar(Qt::TopToolBarArea, bar);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    const std::pair<int, const char*> fileItems[] = {{0, "&New"},     {1, "&Open"},   {2, "&Save"},
                                                     {3, "Save &As"}, {4, nullptr},   {5, "&Print"},
                                                     {6, nullptr},    {10, "&Close"}, {11, "E&xit"}};
    for (const auto& [index, caption] : fileItems) {
        QAction* item = caption ? file->addAction(QString::fromLatin1(caption)) : file->addSeparator();
        item->setObjectName(QStringLiteral("mnufileitem_%1").arg(index));
        item->setEnabled(index == 5 || index == 11 || !caption);
        fileItems_[index] = item;
    }
    // The desktop's standard keys live on the menu items, which are enabled exactly as their commands. A
    // platform without a binding for one (the generic one has none for Save As and Quit) gets the common key.
    const std::tuple<int, QKeySequence::StandardKey, const char*> keys[] = {
        {0, QKeySequence::New, "Ctrl+N"},   {1, QKeySequence::Open, "Ctrl+O"},
        {2, QKeySequence::Save, "Ctrl+S"},  {3, QKeySequence::SaveAs, "Ctrl+Shift+S"},
        {5, QKeySequence::Print, "Ctrl+P"}, {10, QKeySequence::Close, "Ctrl+W"},
        {11, QKeySequence::Quit, "Ctrl+Q"}};
    for (const auto& [index, key, common] : keys) {
        QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        if (bindings.isEmpty())
            bindings.append(QKeySequence(QString::fromLatin1(common)));
        fileItems_[index]->setShortcuts(bindings);
    }
    exportItem_ = new QAction(QStringLiteral("&Export..."), file);
    exportItem_->setObjectName(QStringLiteral("mnuexport"));
    exportItem_->setEnabled(false);
    file->insertAction(fileItems_[4], exportItem_);
    connect(exportItem_, &QAction::triggered, this, &MainWindow::commandExport);
    connect(fileItems_[0], &QAction::triggered, this, &MainWindow::commandNew);
    connect(fileItems_[1], &QAction::triggered, this, &MainWindow::commandOpen);
    connect(fileItems_[2], &QAction::triggered, this, &MainWindow::commandSave);
    connect(fileItems_[3], &QAction::triggered, this, &MainWindow::commandSaveAs);
    connect(fileItems_[5], &QAction::triggered, this, &MainWindow::commandPrint);
    connect(fileItems_[10], &QAction::triggered, this, &MainWindow::commandClose);
    connect(fileItems_[11], &QAction::triggered, this, &MainWindow::commandExit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuedit"));
    editMenu_ = new EditMenu(session_, this, edit);
    editMenu_->addToolbarButtons(findChild<QToolBar*>(QStringLiteral("Toolbar1")), toolbarButtons_[11]);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("opt"));
    auto addItem = [](QMenu* menu, const char* name, const char* caption, bool enabled) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        return a;
    };
    addStudentItem_ = addItem(options, "addstud", "&Add a Student", false);
    backupItem_ = addItem(options, "obackup", "&Backup", false);
    restoreItem_ = addItem(options, "orestore", "&Restore", false);
    deleteItem_ = addItem(options, "odelete", "&Delete", false);
    connect(addStudentItem_, &QAction::triggered, this, &MainWindow::commandAddStudent);
    connect(backupItem_, &QAction::triggered, this, &MainWindow::commandBackup);
    connect(restoreItem_, &QAction::triggered, this, &MainWindow::commandRestore);
    connect(deleteItem_, &QAction::triggered, this, &MainWindow::commandDelete);
    buildZoomItems(options);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("help"));
    QAction* contents = addItem(help, "contents", "&Contents...", true);
    QAction* search = addItem(help, "Search", "&Search for...", true);
    QAction* startup = addItem(help, "startup", "S&tart-up Form", true);
    QAction* disclaimer = addItem(help, "disclaimer", "&Disclaimer", true);
    help->addSeparator()->setObjectName(QStringLiteral("b7"));
    QAction* about = addItem(help, "about", "&About Quillory", true);
    connect(contents, &QAction::triggered, this, &MainWindow::commandHelpContents);
    connect(search, &QAction::triggered, this, &MainWindow::commandHelpSearch);
    connect(startup, &QAction::triggered, this, &MainWindow::commandStartupForm);
    connect(disclaimer, &QAction::triggered, this, &MainWindow::commandDisclaimer);
    connect(about, &QAction::triggered, this, &MainWindow::commandAbout);
    // F1 from any of the program's windows; no menu item, so the Help menu stays as it is.
    auto* helpKey = new QAction(this);
    helpKey->setObjectName(QStringLiteral("helpOnScreen"));
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    helpKey->setShortcutContext(Qt::ApplicationShortcut);
    addAction(helpKey);
    connect(helpKey, &QAction::triggered, this, &MainWindow::commandHelpOnScreen);
}

void MainWindow::buildZoomItems(QMenu* options) {
    options->addSeparator();
    // Each item: its name, caption, the desktop's standard key, common keys, and the zoom it moves to.
    struct ZoomItem {
        const char* name;
        const char* caption;
        QKeySequence::StandardKey standard;
        QStringList common;
        int (*next)(int percent);
    };
    const ZoomItem items[] = {
        {"mnuzoomin",
         "Zoom &In",
         QKeySequence::ZoomIn,
         {QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+=")},
         &Zoom::stepUp},
        {"mnuzoomout", "Zoom O&ut", QKeySequence::ZoomOut, {QStringLiteral("Ctrl+-")}, &Zoom::stepDown},
        {"mnuzoomreset", "&Normal Size", QKeySequence::UnknownKey, {QStringLiteral("Ctrl+0")}, [](int) {
             return int(Zoom::Minimum);
         }}};
    for (const ZoomItem& z : items) {
        QAction* item = options->addAction(QString::fromLatin1(z.caption));
        item->setObjectName(QString::fromLatin1(z.name));
        QList<QKeySequence> keys = QKeySequence::keyBindings(z.standard);
        for (const QString& key : z.common)
            if (!keys.contains(QKeySequence(key)))
                keys.append(QKeySequence(key));
        item->setShortcuts(keys);
        connect(item, &QAction::triggered, this, [this, next = z.next] {
            showStatusMessage(QStringLiteral("Zoom %1 %").arg(Zoom::change(next(Zoom::current()))));
            screens_->fitWindow();
        });
    }
}

void MainWindow::buildCentralArea() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    gradeTabs_ = new GradeTabStrip(central);
    gradeTabs_->hide();
    gradeTabs_->setEnabled(false);
    layout->addWidget(gradeTabs_);
    screens_ = new ScreenHost(central);
    layout->addWidget(screens_, 1);
    setCentralWidget(central);

    connect(gradeTabs_, &GradeTabStrip::captionPressed, this,
            [this](GradeTabStrip::Tab t) { onTabPressed(t); });
    connect(gradeTabs_, &GradeTabStrip::captionReleased, this,
            [this](GradeTabStrip::Tab t) { onTabReleased(t); });
    connect(gradeTabs_, &GradeTabStrip::captionClicked, this,
            [this](GradeTabStrip::Tab t) { onTabClicked(t); });
}

void MainWindow::startUp() {
    // At the top-left of the screen's available area, frame and all: every window is kept wholly on the
    // screen as it is shown, this one too.
    WindowPlacement::install();
    move(WindowPlacement::availableArea(this).topLeft());
    resize(startSize());
    setTitleCaption();
    dateLabel_->setText(QLocale(QLocale::English, QLocale::UnitedStates)
                            .toString(QDate::currentDate(), QStringLiteral("dddd,MM-dd-yyyy")));
    show();

    ProfileStore::read(session_);
    if (session_.school.isEmpty() || session_.teacher.isEmpty() || session_.gradeLevel.isEmpty())
        commandStartupForm();

    toolbarButtons_[12]->setChecked(true);
    session_.activeMode = Session::Lessons;
    enterNoDocumentState();
    if (session_.failLimit.isEmpty() || (session_.failLimit.isText() && session_.failLimit.text().isEmpty()))
        session_.failLimit = ValueCell(0);
}

QAction* MainWindow::toolbarButton(int position) const {
    return position >= 1 && position <= 13 ? toolbarButtons_[position] : nullptr;
}

QAction* MainWindow::fileItem(int index) const {
    return index >= 0 && index <= 11 ? fileItems_[index] : nullptr;
}

std::array<QAction*, 2> MainWindow::controlsOf(Command command) const {
    switch (command) {
    case Command::New:
        return {toolbarButtons_[2], fileItems_[0]};
    case Command::Open:
        return {toolbarButtons_[3], fileItems_[1]};
    case Command::Save:
        return {toolbarButtons_[4], fileItems_[2]};
    case Command::SaveAs:
        return {toolbarButtons_[5], fileItems_[3]};
    case Command::Print:
        return {toolbarButtons_[6], fileItems_[5]};
    case Command::Backup:
        return {toolbarButtons_[7], backupItem_};
    case Command::Restore:
        return {toolbarButtons_[8], restoreItem_};
    case Command::Delete:
        return {toolbarButtons_[9], deleteItem_};
    case Command::Close:
        return {fileItems_[10], nullptr};
    case Command::AddStudent:
        return {addStudentItem_, nullptr};
    }
    return {};
}

void MainWindow::setCommandEnabled(Command command, bool enabled) {
    for (QAction* control : controlsOf(command))
        if (control)
            control->setEnabled(enabled);
}

void MainWindow::enterDocumentOpenState() {
    // The File Deletion dialog is for files no document uses; a note speaks of the document it followed.
    if (deletionDialog_)
        deletionDialog_->close();
    statusNotes_->clear();
    for (Command c : {Command::New, Command::Open, Command::Restore, Command::Delete, Command::AddStudent})
        setCommandEnabled(c, false);
    for (Command c : {Command::Save, Command::SaveAs, Command::Print, Command::Backup, Command::Close})
        setCommandEnabled(c, true);
    for (int b : {12, 13})
        toolbarButtons_[b]->setEnabled(false);
    exportItem_->setEnabled(session_.activeMode == Session::Grades);
}

void MainWindow::enterNoDocumentState() {
    statusNotes_->clear();
    for (Command c : {Command::New, Command::Open, Command::Restore, Command::Delete})
        setCommandEnabled(c, true);
    for (Command c : {Command::Save, Command::SaveAs, Command::Print, Command::Backup, Command::Close})
        setCommandEnabled(c, false);
    for (int b : {12, 13})
        toolbarButtons_[b]->setEnabled(true);
    exportItem_->setEnabled(false);
    // "Add a Student" is offered only in grades mode; in lessons mode it keeps its state.
    if (session_.activeMode == Session::Grades)
        setCommandEnabled(Command::AddStudent, true);
}

void MainWindow::setDocumentCaption() {
    setWindowTitle(AppTitle + QStringLiteral(" for ") + session_.documentFileName);
}

void MainWindow::setTitleCaption() {
    setWindowTitle(AppTitle);
}

void MainWindow::showStatusMessage(const QString& text) {
    statusBar()->showMessage(text);
}

void MainWindow::announceSaved(const QString& path) {
    statusNotes_->showSaved(path);
}

void MainWindow::openFromCommandLine(const QString& path) {
    if (!fileItems_[1]->isEnabled())
        return; // a document is open already
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("grd") || suffix == QLatin1String("bup"))
        commandGradesMode();
    else if (suffix == QLatin1String("pln") || suffix == QLatin1String("lbk"))
        commandLessonsMode();
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    if (session_.activeMode == Session::Lessons)
        lessonCommands_->openFile(fullPath);
    else
        gradeCommands_->openFile(fullPath);
}

void MainWindow::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void MainWindow::commandNew() {
    if (session_.activeMode == Session::Lessons)
        lessonCommands_->newPlan();
    else
        gradeCommands_->newClass();
}

void MainWindow::commandOpen() {
    if (session_.activeMode == Session::Lessons)
        lessonCommands_->open();
    else
        gradeCommands_->open();
}

void MainWindow::commandSave() {
    if (session_.activeMode == Session::Lessons)
        lessonCommands_->save();
    else
        gradeCommands_->save();
}

void MainWindow::commandSaveAs() {
    if (session_.activeMode == Session::Lessons)
        lessonCommands_->saveAs();
    else
        gradeCommands_->saveAs();
}

void MainWindow::commandPrint() {
    if (session_.activeMode == Session::Lessons) {
        lessonCommands_->showPrintDialog();
        return;
    }
    if (auto* report = gradeReportInFront()) {
        if (Messages::printerOn(this))
            report->print();
        return;
    }
    // The class reports read the stored averages, so they are brought up to date first.
    session_.classDocument().computeAverages(session_.averageStyle);
    // The dialog asks for the Edit Grid's student when Print is pressed: the grid stays usable meanwhile.
    auto* dialog = new ClassReportDialog(context(), [this] {
        const auto* grid = screens_->find<EditGridScreen>();
        return grid ? grid->studentList()->currentIndex() : -1;
    });
    dialog->show();
}

void MainWindow::commandBackup() {
    backupCommands_->backup();
}

void MainWindow::commandRestore() {
    backupCommands_->restore();
}

void MainWindow::commandDelete() {
    // One deletion dialog at a time: a second Delete brings the open one forward.
    if (!deletionDialog_)
        deletionDialog_ = new FileDeletionDialog(this, {}, [this] {
            // The file of the open document, if it has one yet.
            if (!screens_->active() || session_.documentFolder.isEmpty())
                return QString();
            return QDir(session_.documentFolder).filePath(session_.documentFileName);
        });
    deletionDialog_->show();
    deletionDialog_->raise();
    deletionDialog_->activateWindow();
}

void MainWindow::commandExport() {
    // The Grade Report screen works on the open class too, so Export acts there as on the Edit Grid.
    if (session_.activeMode == Session::Grades && exportItem_->isEnabled())
        gradeCommands_->exportTable();
}

void MainWindow::commandAddStudent() {
    gradeCommands_->addStudent();
}

void MainWindow::commandHelpContents() {
    if (!helpViewer_)
        helpViewer_ = new HelpViewer(this);
    helpViewer_->showContents();
}

void MainWindow::commandHelpSearch() {
    if (!helpViewer_)
        helpViewer_ = new HelpViewer(this);
    helpViewer_->showSearch(QString());
}

void MainWindow::commandHelpOnScreen() {
    // The dialog in front, else the working screen, else the mode with no document open.
    QString page = HelpTopics::pageFor(QApplication::activeWindow());
    if (page.isEmpty())
        page = HelpTopics::pageFor(screens_->active());
    if (page.isEmpty())
        page = HelpTopics::noDocumentPage(session_.activeMode == Session::Lessons);
    if (!helpViewer_)
        helpViewer_ = new HelpViewer(this);
    helpViewer_->showTopic(page);
}

void MainWindow::commandDisclaimer() {
    Disclaimer::show(this);
}

HelpViewer* MainWindow::helpViewer() const {
    return helpViewer_;
}

FileDeletionDialog* MainWindow::deletionDialog() const {
    return deletionDialog_;
}

AboutDialog* MainWindow::aboutBox() const {
    return aboutBox_;
}

void MainWindow::commandAbout() {
    if (!aboutBox_)
        aboutBox_ = new AboutDialog(this);
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

void MainWindow::commandLessonsMode() {
    toolbarButtons_[12]->setChecked(true);
    setCommandEnabled(Command::AddStudent, false);
    session_.activeMode = Session::Lessons;
}

void MainWindow::commandGradesMode() {
    toolbarButtons_[13]->setChecked(true);
    setCommandEnabled(Command::AddStudent, true);
    session_.activeMode = Session::Grades;
}

void MainWindow::commandStartupForm() {
    // One profile board at a time: a second request brings the open one forward.
    if (profileDialog_ && profileDialog_->isVisible()) {
        profileDialog_->raise();
        profileDialog_->activateWindow();
        return;
    }
    auto* dialog = new ProfileDialog(context());
    profileDialog_ = dialog;
    dialog->show();
}

bool MainWindow::confirmExit() {
    if (!session_.hasUnsavedChanges())
        return true;
    Messages::beep();
    return Messages::ask(this,
                         QStringLiteral("WARNING: Exiting at this time \nwill cause all changes to be lost!"),
                         QStringLiteral("Exit?"), QMessageBox::Ok | QMessageBox::Cancel,
                         QMessageBox::Critical, QMessageBox::Cancel) == QMessageBox::Ok;
}

GradeReportScreen* MainWindow::gradeReportInFront() const {
    return qobject_cast<GradeReportScreen*>(screens_->active());
}

void MainWindow::commandExit() {
    if (!confirmExit())
        return;
    exitConfirmed_ = true;
    close();
}

void MainWindow::commandClose() {
    if (auto* report = gradeReportInFront()) {
        // Closes the Grade Report alone; the class stays open under the Edit Grid.
        report->closeScreen();
        return;
    }
    const QString title =
        session_.activeMode == Session::Grades ? QStringLiteral("Edit Grid") : QStringLiteral("Plans");
    if (session_.hasUnsavedChanges()) {
        const auto answer = Messages::ask(
            this, session_.documentFileName + QStringLiteral(" has changed.\n\nSave current changes?"), title,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
            QMessageBox::Yes);
        if (answer == QMessageBox::Cancel)
            return;
        // A failed save has reported itself; the document stays open with its edits.
        if (answer == QMessageBox::Yes &&
            !(session_.activeMode == Session::Lessons ? lessonCommands_->save() : gradeCommands_->save()))
            return;
    }
    gradeTabs_->setPictureRaised(GradeTabStrip::NameEntry, false);
    // Every working screen shows the document being closed, so none may stay behind.
    screens_->closeAll();
    gradeTabs_->hide();
    setTitleCaption();
    session_.closeDocuments();
    enterNoDocumentState();
}

void MainWindow::onTabPressed(int tab) {
    if (tab == GradeTabStrip::GradeEntry || tab == GradeTabStrip::GradeReport) {
        gradeTabs_->setSelected(GradeTabStrip::EditGrid, false);
        gradeTabs_->setCaptionBold(static_cast<GradeTabStrip::Tab>(tab), true);
    }
}

void MainWindow::onTabReleased(int tab) {
    if (tab == GradeTabStrip::GradeEntry || tab == GradeTabStrip::GradeReport)
        gradeTabs_->setPictureRaised(static_cast<GradeTabStrip::Tab>(tab), true);
}

void MainWindow::onTabClicked(int tab) {
    // The Edit Grid and Name Entry tabs never change the working screen.
    if (tab == GradeTabStrip::GradeEntry)
        gradeCommands_->openGradeEntry();
    if (tab == GradeTabStrip::GradeReport && !screens_->find<GradeReportScreen>() &&
        session_.book().studentCount > 0) {
        setBusy(true); // the screen's activation puts the pointer back
        session_.classDocument().computeAverages(session_.averageStyle);
        screens_->show(new GradeReportScreen(context()));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (shutDown_) {
        event->accept();
        return;
    }
    // Closing by the window's own control asks as Exit does, rather than dropping unsaved edits.
    if (!exitConfirmed_ && !confirmExit()) {
        event->ignore();
        return;
    }
    exitConfirmed_ = false;
    shutdown();
    event->accept();
}

void MainWindow::shutdown() {
    shutDown_ = true;
    if (deletionDialog_)
        deletionDialog_->close();
    screens_->closeAll();
    if (helpViewer_)
        helpViewer_->close();
    if (aboutBox_)
        aboutBox_->close();
    // Dialogs still open close without further handling.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible())
            w->close();
    ProfileStore::write(session_);
}
