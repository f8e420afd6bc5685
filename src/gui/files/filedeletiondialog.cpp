#include "gui/files/filedeletiondialog.h"

#include "gui/common/elidedlabel.h"

#include "gui/files/drives.h"
#include "gui/files/listedfile.h"
#include "gui/platform/messages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <sys/stat.h>

// Besides class files (.grd) and class backups (.bup), the list shows the lesson plans (.pln) and lesson
// backups (.lbk) that Quillory writes, and the older .pla and .lba names.
const QStringList FileDeletionDialog::Patterns{QStringLiteral("*.pla"), QStringLiteral("*.grd"),
                                               QStringLiteral("*.bup"), QStringLiteral("*.lba"),
                                               QStringLiteral("*.pln"), QStringLiteral("*.lbk")};
const QString FileDeletionDialog::PatternLabel = QStringLiteral("*.pla, *.lba, *.grd, *.bup, *.pln, *.lbk");

namespace {

QString canonical(const QString& folder) {
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(folder) : path;
}

// Whether two paths name the same file, through links and other names of it alike.
bool sameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QLabel* heading(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The heading above a list, which also names the list for a screen reader (Qt names a list by its
// accessible name only, and a combo box by its label).
QLabel* labelFor(QWidget* control, const QString& name, const QString& text) {
    QLabel* label = heading(name, text, control->parentWidget());
    label->setBuddy(control);
    control->setAccessibleName(text.chopped(text.endsWith(u':') ? 1 : 0));
    return label;
}

} // namespace

FileDeletionDialog::FileDeletionDialog(QWidget* parent, const QStringList& drives,
                                       std::function<QString()> openDocument)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), openDocument_(std::move(openDocument)) {
    setObjectName(QStringLiteral("frmdelete"));
    setWindowTitle(QStringLiteral("File Deletion"));
    setAttribute(Qt::WA_DeleteOnClose);

    for (const QString& drive : drives.isEmpty() ? Drives::mounted() : drives)
        drives_ << canonical(drive);
    drives_.removeDuplicates();

    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    for (const QString& drive : drives_)
        drive1_->addItem(QDir::toNativeSeparators(drive), drive);
    dir1_ = new QListWidget(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    auto* label2 = heading(QStringLiteral("Label2"), PatternLabel, this);
    label2->setFrameShape(QFrame::Box);
    label2->setAlignment(Qt::AlignCenter);
    // The path of the folder or of the file about to be deleted: a long one is cut in the middle, so that
    // the name at its end stays in view.
    label5_ = new ElidedLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setElideMode(Qt::ElideMiddle);
    label5_->setFrameShape(QFrame::Box);
    label5_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    cmddelete_ = new QPushButton(QStringLiteral("&Delete"), this);
    cmddelete_->setObjectName(QStringLiteral("cmddelete"));
    cmddelete_->setEnabled(false);
    cmdcancel_ = new QPushButton(QStringLiteral("E&xit"), this);
    cmdcancel_->setObjectName(QStringLiteral("cmdcancel"));
    cmdcancel_->setDefault(true);

    // Each list is named by the heading above it; the file list also tells which files it shows.
    auto* driveHeading = labelFor(drive1_, QStringLiteral("Label4"), QStringLiteral("Drive List:"));
    auto* folderHeading = labelFor(dir1_, QStringLiteral("Label3"), QStringLiteral("Directory List:"));
    auto* fileHeading = labelFor(file1_, QStringLiteral("Label1"), QStringLiteral("File List:"));
    file1_->setAccessibleDescription(QStringLiteral("Shows ") + PatternLabel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(driveHeading, 0, 0);
    grid->addWidget(drive1_, 1, 0);
    grid->addWidget(folderHeading, 2, 0);
    grid->addWidget(dir1_, 3, 0, 2, 1);
    grid->addWidget(fileHeading, 0, 1);
    grid->addWidget(file1_, 1, 1, 3, 1);
    grid->addWidget(label2, 4, 1);
    grid->addWidget(label5_, 5, 0, 1, 2, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmddelete_);
    buttons->addWidget(cmdcancel_);
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 260);
    grid->setColumnMinimumWidth(1, 260);
    grid->setRowMinimumHeight(3, 200);
    setFixedSize(sizeHint().expandedTo(QSize(560, 380)));

    connect(drive1_, &QComboBox::currentIndexChanged, this, &FileDeletionDialog::driveChosen);
    connect(dir1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openFolder(item->data(Qt::UserRole).toString()); });
    connect(dir1_, &QListWidget::itemClicked, this, [this] { cmddelete_->setEnabled(false); });
    dir1_->installEventFilter(this);
    connect(file1_, &QListWidget::itemClicked, this, &FileDeletionDialog::fileClicked);
    connect(file1_, &QListWidget::currentItemChanged, this, &FileDeletionDialog::fileClicked);
    connect(cmddelete_, &QPushButton::clicked, this, &FileDeletionDialog::deleteClicked);
    connect(cmdcancel_, &QPushButton::clicked, this, &FileDeletionDialog::reject);

    // Start on the process's current folder and the drive that holds it.
    const QString current = canonical(QDir::currentPath());
    drive_ = Drives::driveOf(drives_, current);
    folder_ = drive_.isEmpty() ? drives_.value(0) : current;
    if (drive_.isEmpty())
        drive_ = folder_;
    driveFolders_.insert(drive_, folder_);
    {
        const QSignalBlocker blocker(drive1_);
        drive1_->setCurrentIndex(int(drives_.indexOf(drive_)));
    }
    fillFolders();
    fillFiles();
    showFolderPath();
}

void FileDeletionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showFolderPath();
}

bool FileDeletionDialog::eventFilter(QObject* watched, QEvent* event) {
    // From the keyboard, Enter on a folder highlighted with the arrow keys opens it as a double-click does;
    // on the folder already shown it closes the dialog like anywhere else.
    if (watched == dir1_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QListWidgetItem* item = dir1_->currentItem();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && item &&
            item->data(Qt::UserRole).toString() != folder_) {
            cmddelete_->setEnabled(false);
            openFolder(item->data(Qt::UserRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FileDeletionDialog::driveChosen(int index) {
    cmddelete_->setEnabled(false);
    const QString drive = drive1_->itemData(index).toString();
    const QString folder = driveFolders_.value(drive, drive);
    const QString failure = Drives::openFailure(folder);
    if (!failure.isEmpty()) {
        // Back to the drive of the folder that the directory list still shows.
        drive1_->setCurrentIndex(int(drives_.indexOf(drive_)));
        Messages::ask(this, QStringLiteral("Unable to open drive.\n") + failure, QStringLiteral("Error!"),
                      QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    drive_ = drive;
    openFolder(folder);
}

void FileDeletionDialog::openFolder(const QString& folder) {
    const QString path = canonical(folder);
    if (!Drives::openFailure(path).isEmpty()) {
        Messages::beep();
        return;
    }
    folder_ = path;
    driveFolders_.insert(drive_, folder_);
    fillFolders();
    fillFiles();
    showFolderPath();
}

void FileDeletionDialog::fillFolders() {
    dir1_->clear();
    // The open folders from the drive's top down to the shown folder, then the shown folder's folders.
    QStringList chain{folder_};
    for (QDir up(folder_); up.absolutePath() != drive_ && up.cdUp();)
        chain.prepend(up.absolutePath());
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QString indent = QStringLiteral("  ");
    for (qsizetype depth = 0; depth < chain.size(); ++depth) {
        const QString& path = chain[depth];
        const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(open, indent.repeated(depth) + name, dir1_);
        item->setData(Qt::UserRole, path);
        if (path == folder_)
            dir1_->setCurrentItem(item);
    }
    const QStringList folders = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                        QDir::Name | QDir::IgnoreCase);
    for (const QString& name : folders) {
        auto* item = new QListWidgetItem(closed, indent.repeated(chain.size()) + name, dir1_);
        item->setData(Qt::UserRole, ListedFile::pathOf(folder_, name));
    }
}

void FileDeletionDialog::fillFiles() {
    const QSignalBlocker blocker(file1_);
    file1_->clear();
    file1_->addItems(
        QDir(folder_).entryList(Patterns, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase));
}

void FileDeletionDialog::fileClicked() {
    const QListWidgetItem* item = file1_->currentItem();
    if (file1_->count() == 0 || !item)
        return;
    cmddelete_->setEnabled(true);
    selectedFile_ = item->text();
    label5_->setText(QStringLiteral("Path: ") +
                     QDir::toNativeSeparators(ListedFile::pathOf(folder_, selectedFile_)));
}

void FileDeletionDialog::deleteClicked() {
    // The name as the file has it: a.grd and A.grd are two files. Enter keeps the file.
    const auto answer = Messages::ask(
        this, QStringLiteral("WARNING: ") + selectedFile_ + QStringLiteral("\nWILL BE DELETED!"),
        QStringLiteral("Delete?"), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Critical,
        QMessageBox::Cancel);
    if (answer == QMessageBox::Ok) {
        const QString path = ListedFile::pathOf(folder_, selectedFile_);
        const QString open = openDocument_ ? openDocument_() : QString();
        if (!open.isEmpty() && sameFile(path, open)) {
            Messages::ask(this,
                          QStringLiteral("Unable to delete.\n%1 is open in Quillory; close it first.")
                              .arg(selectedFile_),
                          QStringLiteral("Error!"), QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok);
            return;
        }
        if (!ListedFile::remove(folder_, selectedFile_, Patterns)) {
            Messages::ask(this, QStringLiteral("Unable to delete.\n"), QStringLiteral("Error!"),
                          QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok);
            return;
        }
    }
    cmddelete_->setEnabled(false);
    fillFiles();
    showFolderPath();
}

void FileDeletionDialog::showFolderPath() {
    label5_->setText(QStringLiteral("Path: ") + QDir::toNativeSeparators(folder_));
}
