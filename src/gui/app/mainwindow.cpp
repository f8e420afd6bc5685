#include "gui/app/mainwindow.h"

#include "core/grades/averages.h"
#include "core/printing/twips.h"
#include "core/session/documentlock.h"
#include "core/session/profilestore.h"
#include "core/session/recoverykeeper.h"
#include "gui/app/editmenu.h"
#include "gui/app/instantaccesskeys.h"
#include "gui/app/profiledialog.h"
#include "gui/app/recoveryoffer.h"
#include "gui/app/toolbaricons.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/screenhost.h"
#include "gui/common/statusnotes.h"
#include "gui/common/tabcaption.h"
#include "gui/files/backupcommands.h"
#include "gui/files/filedeletiondialog.h"
#include "gui/grades/classoverviewwindow.h"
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

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QChildEvent>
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
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

static void initResources() {
    Q_INIT_RESOURCE(quillory);
    Q_INIT_RESOURCE(toolbarpixels);
}

namespace {

using Command = WindowHost::Command;

// A toolbar button: its place (Toolbar1_N), picture and tip, what it does, and the command whose enabled
// state it shows (none for Leave).
struct ToolbarButton {
    int position;
    const char* icon;
    const char* tooltip;
    void (MainWindow::*act)();
    std::optional<Command> command;
};

const ToolbarButton PushButtons[] = {
    {2, "new", " New ", &MainWindow::commandNew, Command::New},
    {3, "open", " Open ", &MainWindow::commandOpen, Command::Open},
    {4, "save", " Save ", &MainWindow::commandSave, Command::Save},
    {5, "saveas", " Save As ", &MainWindow::commandSaveAs, Command::SaveAs},
    {6, "print", " Print ", &MainWindow::commandPrint, Command::Print},
    {7, "backup", " Backup ", &MainWindow::commandBackup, Command::Backup},
    {8, "restore", " Restore ", &MainWindow::commandRestore, Command::Restore},
    {9, "delete", " Delete ", &MainWindow::commandDelete, Command::Delete},
    {10, "leave", " Leave ", &MainWindow::commandExit, std::nullopt},
};

// A File menu item (mnufileitem_N): its caption (none for a separator), what it does and its command.
struct FileItem {
    int index;
    const char* caption;
    void (MainWindow::*act)();
    std::optional<Command> command;
};

const FileItem FileItems[] = {
    {0, "&New", &MainWindow::commandNew, Command::New},
    {1, "&Open", &MainWindow::commandOpen, Command::Open},
    {2, "&Save", &MainWindow::commandSave, Command::Save},
    {3, "Save &As", &MainWindow::commandSaveAs, Command::SaveAs},
    {4, nullptr, nullptr, std::nullopt},
    {5, "&Print", &MainWindow::commandPrint, Command::Print},
    {6, nullptr, nullptr, std::nullopt},
    {10, "&Close", &MainWindow::commandClose, Command::Close},
    {11, "E&xit", &MainWindow::commandExit, std::nullopt},
};

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    initResources();
    InstantAccessKeys::install();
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
    buildGoMenu();
    nameToolbarButtons();
    recovery_ = std::make_unique<RecoveryKeeper>(session_);
    gradeCommands_ = std::make_unique<GradeFileCommands>(context());
    lessonCommands_ = std::make_unique<LessonCommands>(context());
    backupCommands_ = std::make_unique<BackupCommands>(
        context(), BackupCommands::Screens{[this] { showLessonEditor(context())->fillFromPlan(); },
                                           [this] { showEditGrid(context()); },
                                           [this] { documentCommands().saveAs(); }});
    startUp();
}

QSize MainWindow::startSize() {
    return {Twips::toPixels(9670), Twips::toPixels(7300)};
}

ScreenContext MainWindow::context() {
    return ScreenContext{session_, *this, *chooser_, *printer_};
}

MainWindow::~MainWindow() {
    // The tab strip reports its hiding as the window goes; by then this window is no MainWindow any more.
    if (gradeTabs_)
        disconnect(gradeTabs_, nullptr, this, nullptr);
    // Screens refer back to this window; take them down while it is still whole.
    if (screens_)
        screens_->closeAll();
    if (waitCursorShown_)
        QGuiApplication::restoreOverrideCursor();
    // A window that ends normally has asked about its changes: its recovery copies go. Only a crash, a
    // killed program or a power cut leaves them behind.
    recovery_->discardCopies();
}

bool MainWindow::offerRecovery() {
    return offerRecovery(RecoveryStore());
}

bool MainWindow::offerRecovery(const RecoveryStore& store) {
    RecoveryOffer offer(
        this, store, [this](const RecoveryStore::Copy& copy, const QByteArray& bytes, QString& error) {
            if (copy.kind == DocumentKind::Plan)
                commandLessonsMode();
            else
                commandGradesMode();
            // The document keeps its own name and folder, so that Save writes the teacher's file.
            if (QFileInfo(copy.documentPath).isRelative())
                session_.setNewDocumentName(copy.documentPath);
            else
                session_.setDocumentFromChosenFile(copy.documentPath, QString());
            if (!documentCommands().openBytes(bytes, error))
                return false;
            recovery_->adopt(copy.kind, copy.id);
            EditableDocument& document = copy.kind == DocumentKind::Plan
                                             ? static_cast<EditableDocument&>(session_.planDocument())
                                             : static_cast<EditableDocument&>(session_.classDocument());
            document.markUnsaved();
            // The recovered document is locked as an opened one is, where its file can be locked.
            if (!QFileInfo(copy.documentPath).isRelative()) {
                auto lock = std::make_unique<DocumentLock>(copy.documentPath);
                if (lock->tryLock() == DocumentLock::Taken)
                    session_.setDocumentLock(std::move(lock));
            }
            return true;
        });
    return offer.run();
}

void MainWindow::buildToolbar() {
    auto* bar = new QToolBar(QStringLiteral("Toolbar"), this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setAccessibleName(QStringLiteral("Toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ToolbarIcons::Side, ToolbarIcons::Side));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    const auto place = [](QAction* action, int position) {
        action->setObjectName(QStringLiteral("Toolbar1_%1").arg(position));
        return action;
    };
    place(bar->addSeparator(), 1);
    for (const ToolbarButton& b : PushButtons) {
        QAction* action =
            place(bar->addAction(ToolbarIcons::icon(QLatin1String(b.icon)), QString()), b.position);
        action->setToolTip(QString::fromLatin1(b.tooltip));
        action->setText(QString::fromLatin1(b.tooltip).trimmed());
        connect(action, &QAction::triggered, this, b.act);
        if (b.command)
            controls_[*b.command][0] = action;
    }
    auto* placeholder = new QWidget(bar);
    placeholder->setFixedWidth(Twips::toPixels(800));
    toolbarSpacer_ = place(bar->addWidget(placeholder), 11);

    modeGroup_ = new QActionGroup(this);
    modeGroup_->setExclusive(true);
    lessonsButton_ =
        place(bar->addAction(ToolbarIcons::icon(QStringLiteral("lessons")), QStringLiteral("Lessons")), 12);
    lessonsButton_->setToolTip(QStringLiteral(" Lessons "));
    gradesButton_ =
        place(bar->addAction(ToolbarIcons::icon(QStringLiteral("grades")), QStringLiteral("Grades")), 13);
    gradesButton_->setToolTip(QStringLiteral(" Grades"));
    for (QAction* mode : {lessonsButton_, gradesButton_}) {
        mode->setCheckable(true);
        modeGroup_->addAction(mode);
    }
    connect(lessonsButton_, &QAction::triggered, this, &MainWindow::commandLessonsMode);
    connect(gradesButton_, &QAction::triggered, this, &MainWindow::commandGradesMode);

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
    QAction* exportBefore = nullptr; // Export comes after Save As
    for (const FileItem& f : FileItems) {
        QAction* item = f.caption ? file->addAction(QString::fromLatin1(f.caption)) : file->addSeparator();
        item->setObjectName(QStringLiteral("mnufileitem_%1").arg(f.index));
        item->setEnabled(f.index == 5 || f.index == 11 || !f.caption);
        if (f.act)
            connect(item, &QAction::triggered, this, f.act);
        if (f.command)
            controls_[*f.command][1] = item;
        if (f.index == 4)
            exportBefore = item;
        if (f.index == 11)
            exitItem_ = item;
    }
    // The desktop's standard keys live on the menu items, which are enabled exactly as their commands. A
    // platform without a binding for one (the generic one has none for Save As and Quit) gets the common key.
    const std::tuple<QAction*, QKeySequence::StandardKey, const char*> keys[] = {
        {controls_[Command::New][1], QKeySequence::New, "Ctrl+N"},
        {controls_[Command::Open][1], QKeySequence::Open, "Ctrl+O"},
        {controls_[Command::Save][1], QKeySequence::Save, "Ctrl+S"},
        {controls_[Command::SaveAs][1], QKeySequence::SaveAs, "Ctrl+Shift+S"},
        {controls_[Command::Print][1], QKeySequence::Print, "Ctrl+P"},
        {controls_[Command::Close][1], QKeySequence::Close, "Ctrl+W"},
        {exitItem_, QKeySequence::Quit, "Ctrl+Q"}};
    for (const auto& [item, key, common] : keys) {
        QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        if (bindings.isEmpty())
            bindings.append(QKeySequence(QString::fromLatin1(common)));
        item->setShortcuts(bindings);
    }
    exportItem_ = new QAction(QStringLiteral("&Export..."), file);
    exportItem_->setObjectName(QStringLiteral("mnuexport"));
    exportItem_->setEnabled(false);
    file->insertAction(exportBefore, exportItem_);
    connect(exportItem_, &QAction::triggered, this, &MainWindow::commandExport);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuedit"));
    editMenu_ = new EditMenu(session_, this, edit);
    editMenu_->addToolbarButtons(findChild<QToolBar*>(QStringLiteral("Toolbar1")), toolbarSpacer_);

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
    overviewItem_ = addItem(options, "mnuoverview", "Class &Overview", false);
    controls_[Command::AddStudent][1] = addStudentItem_;
    controls_[Command::Backup][1] = backupItem_;
    controls_[Command::Restore][1] = restoreItem_;
    controls_[Command::Delete][1] = deleteItem_;
    connect(addStudentItem_, &QAction::triggered, this, &MainWindow::commandAddStudent);
    connect(backupItem_, &QAction::triggered, this, &MainWindow::commandBackup);
    connect(restoreItem_, &QAction::triggered, this, &MainWindow::commandRestore);
    connect(deleteItem_, &QAction::triggered, this, &MainWindow::commandDelete);
    connect(overviewItem_, &QAction::triggered, this, &MainWindow::commandOverview);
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

void MainWindow::buildGoMenu() {
    // Between Options and Help: the modes and the grade tabs, for the keyboard as for the mouse.
    auto* go = new QMenu(QStringLiteral("&Go"), this);
    go->setObjectName(QStringLiteral("mnugo"));
    menuBar()->insertMenu(findChild<QMenu*>(QStringLiteral("help"))->menuAction(), go);

    // The modes, as the toolbar's Lessons and Grades buttons: enabled and checked as those are.
    auto* modes = new QActionGroup(this);
    modes->setExclusive(true);
    const std::tuple<QAction**, QAction*, const char*, const char*, const char*, void (MainWindow::*)()>
        modeItems[] = {
            {&lessonsItem_, lessonsButton_, "mnulessons", "&Lessons", "Ctrl+L",
             &MainWindow::commandLessonsMode},
            {&gradesItem_, gradesButton_, "mnugrades", "&Grades", "Ctrl+G", &MainWindow::commandGradesMode}};
    for (const auto& [item, button, name, caption, key, act] : modeItems) {
        *item = go->addAction(QString::fromLatin1(caption));
        (*item)->setObjectName(QString::fromLatin1(name));
        (*item)->setShortcut(QKeySequence(QString::fromLatin1(key)));
        (*item)->setCheckable(true);
        (*item)->setChecked(button->isChecked());
        (*item)->setEnabled(button->isEnabled());
        modes->addAction(*item);
        connect(*item, &QAction::triggered, this, act);
        connect(button, &QAction::toggled, *item, &QAction::setChecked);
        connect(button, &QAction::enabledChanged, *item, &QAction::setEnabled);
    }

    // The grade tabs, each as a click on it.
    go->addSeparator();
    auto* tabs = new QActionGroup(this);
    tabs->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const char* const tabNames[4] = {"mnueditgrid", "mnugradeentry", "mnunameentry", "mnugradereport"};
    for (int i = 0; i < 4; ++i) {
        const auto tab = static_cast<GradeTabStrip::Tab>(i);
        auto* caption = static_cast<TabCaption*>(gradeTabs_->caption(tab));
        QAction* item = go->addAction(caption->captionWithAccessKey());
        item->setObjectName(QString::fromLatin1(tabNames[i]));
        item->setCheckable(true);
        tabs->addAction(item);
        connect(item, &QAction::triggered, this, [this, tab] {
            gradeTabs_->activate(tab);
            updateTabItems();
        });
        tabItems_[i] = item;
    }
    go->addSeparator();
    nextTabItem_ = go->addAction(QStringLiteral("&Next Tab"));
    nextTabItem_->setObjectName(QStringLiteral("mnunexttab"));
    nextTabItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    previousTabItem_ = go->addAction(QStringLiteral("Pre&vious Tab"));
    previousTabItem_->setObjectName(QStringLiteral("mnuprevioustab"));
    previousTabItem_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    for (const auto& [item, step] : {std::pair{nextTabItem_, 1}, std::pair{previousTabItem_, -1}})
        connect(item, &QAction::triggered, this, [this, step = step] {
            gradeTabs_->activateNext(step);
            updateTabItems();
        });
    connect(gradeTabs_, &GradeTabStrip::tabsChanged, this, &MainWindow::updateTabItems);
    updateTabItems();
}

void MainWindow::updateTabItems() {
    for (int i = 0; i < 4; ++i) {
        const auto tab = static_cast<GradeTabStrip::Tab>(i);
        tabItems_[i]->setEnabled(gradeTabs_->isTabUsable(tab));
        tabItems_[i]->setChecked(gradeTabs_->current() == i);
    }
    const bool shown = gradeTabs_->isVisible() && gradeTabs_->isEnabled();
    nextTabItem_->setEnabled(shown);
    previousTabItem_->setEnabled(shown);
}

void MainWindow::nameToolbarButtons() {
    // A toolbar button is named by its tip without the padding ("Lessons"), else by its caption.
    auto* bar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    for (QAction* action : bar->actions()) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        if (!button)
            continue;
        QString name = action->toolTip().trimmed();
        if (name.isEmpty())
            name = action->text().trimmed();
        button->setAccessibleName(name);
    }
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

    // Paste Column works on the Edit Grid in front; every Edit Grid put on the canvas tells the Edit menu
    // when its chosen column changes.
    editMenu_->setPasteColumnHooks({[this]() -> std::optional<EditGridScreen::GradeColumn> {
                                        const auto* grid = qobject_cast<EditGridScreen*>(screens_->active());
                                        return grid ? grid->chosenGradeColumn() : std::nullopt;
                                    },
                                    [this](const QString& text) { showStatusMessage(text); }});
    screens_->canvas()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (screens_ && watched == screens_->canvas() && event->type() == QEvent::ChildAdded)
        if (auto* grid = qobject_cast<EditGridScreen*>(static_cast<QChildEvent*>(event)->child()))
            connect(grid, &EditGridScreen::chosenColumnChanged, editMenu_, &EditMenu::update,
                    Qt::UniqueConnection);
    return QMainWindow::eventFilter(watched, event);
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

    lessonsButton_->setChecked(true);
    session_.activeMode = Session::Lessons;
    enterNoDocumentState();
    if (session_.failLimit.isEmpty() || (session_.failLimit.isText() && session_.failLimit.text().isEmpty()))
        session_.failLimit = ValueCell(0);
}

QAction* MainWindow::toolbarButton(int position) const {
    return findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(position));
}

QAction* MainWindow::fileItem(int index) const {
    return findChild<QAction*>(QStringLiteral("mnufileitem_%1").arg(index));
}

std::array<QAction*, 2> MainWindow::controlsOf(Command command) const {
    return controls_.value(command);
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
    for (QAction* mode : {lessonsButton_, gradesButton_})
        mode->setEnabled(false);
    exportItem_->setEnabled(session_.activeMode == Session::Grades);
    overviewItem_->setEnabled(session_.activeMode == Session::Grades);
}

void MainWindow::enterNoDocumentState() {
    statusNotes_->clear();
    for (Command c : {Command::New, Command::Open, Command::Restore, Command::Delete})
        setCommandEnabled(c, true);
    for (Command c : {Command::Save, Command::SaveAs, Command::Print, Command::Backup, Command::Close})
        setCommandEnabled(c, false);
    for (QAction* mode : {lessonsButton_, gradesButton_})
        mode->setEnabled(true);
    exportItem_->setEnabled(false);
    overviewItem_->setEnabled(false);
    if (overviewWindow_)
        overviewWindow_->close(); // it shows the open class; there is none
    // "Add a Student" is offered only in grades mode; in lessons mode it keeps its state.
    if (session_.activeMode == Session::Grades)
        setCommandEnabled(Command::AddStudent, true);
}

void MainWindow::setDocumentCaption() {
    // A document another Quillory holds says so.
    setWindowTitle(AppTitle + QStringLiteral(" for ") + session_.documentFileName +
                   (session_.isReadOnly() ? QStringLiteral(" (read-only)") : QString()));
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

void MainWindow::openFromCommandLine(const QString& path, PrefetchedDocument* ready) {
    if (!controls_[Command::Open][1]->isEnabled())
        return; // a document is open already
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("grd") || suffix == QLatin1String("bup"))
        commandGradesMode();
    else if (suffix == QLatin1String("pln") || suffix == QLatin1String("lbk"))
        commandLessonsMode();
    documentCommands().openFile(QFileInfo(path).absoluteFilePath(), ready);
}

DocumentCommands& MainWindow::documentCommands() const {
    if (session_.activeMode == Session::Lessons)
        return *lessonCommands_;
    return *gradeCommands_;
}

void MainWindow::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    // The wait cursor is for a window on screen. A document named on the command line is read before the
    // window is first drawn: there is nothing to point at yet, and loading the cursor would only hold up
    // that first drawing.
    if (busy && windowHandle() && windowHandle()->isExposed()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursorShown_ = true;
    } else if (!busy && waitCursorShown_) {
        QGuiApplication::restoreOverrideCursor();
        waitCursorShown_ = false;
    }
}

void MainWindow::commandNew() {
    documentCommands().newDocument();
}

void MainWindow::commandOpen() {
    documentCommands().open();
}

void MainWindow::commandSave() {
    documentCommands().save();
}

void MainWindow::commandSaveAs() {
    documentCommands().saveAs();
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

ClassOverviewWindow* MainWindow::overviewWindow() const {
    return overviewWindow_;
}

void MainWindow::commandOverview() {
    // One overview at a time: a second command brings the open one forward.
    if (!overviewWindow_) {
        overviewWindow_ = new ClassOverviewWindow(context());
        connect(overviewWindow_, &ClassOverviewWindow::studentChosen, this,
                &MainWindow::showStudentInEditGrid);
    }
    overviewWindow_->show();
    overviewWindow_->raise();
    overviewWindow_->activateWindow();
}

void MainWindow::showStudentInEditGrid(int student) {
    auto* grid = qobject_cast<EditGridScreen*>(screens_->active());
    if (!grid) {
        showStatusMessage(QStringLiteral("Go back to the Edit Grid to see %1 there.")
                              .arg(session_.book().studentNames.value(student)));
        return;
    }
    grid->selectStudent(student);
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
    lessonsButton_->setChecked(true);
    setCommandEnabled(Command::AddStudent, false);
    session_.activeMode = Session::Lessons;
}

void MainWindow::commandGradesMode() {
    gradesButton_->setChecked(true);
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
        if (answer == QMessageBox::Yes && !documentCommands().save())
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
    // Exit was confirmed: the changes not saved are dropped, and their recovery copies with them.
    recovery_->discardCopies();
}
