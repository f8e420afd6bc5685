#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>

class ElidedLabel;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The File Deletion dialog: browse the drives and folders and delete, one at a time and after a warning,
// a class file, class backup, lesson plan or lesson backup. It starts on the process's current folder and
// never changes it. Enter (outside a focused button) and Esc close it, as "E&xit" does; closing discards it.
// Enter on a folder highlighted in the directory list, other than the one shown, opens that folder instead.
// The warning before a deletion has Cancel as its default; the file that Quillory has open is never
// deleted.
class FileDeletionDialog : public QDialog {
    Q_OBJECT
public:
    // drives: the folders offered in the drive list; empty for the machine's drives (Drives::mounted()).
    // openDocument: the full path of the document Quillory has open, or an empty text.
    explicit FileDeletionDialog(QWidget* parent = nullptr, const QStringList& drives = {},
                                std::function<QString()> openDocument = {});

    // The patterns of the files listed, and the label under the list that names them.
    static const QStringList Patterns;
    static const QString PatternLabel;

    // The folder whose files are listed.
    QString folder() const { return folder_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void driveChosen(int index);
    void openFolder(const QString& folder);
    void fillFolders();
    void fillFiles();
    void fileClicked();
    void deleteClicked();
    void showFolderPath();

    std::function<QString()> openDocument_;
    QStringList drives_;
    QHash<QString, QString> driveFolders_; // the folder last shown on each drive
    QString drive_;
    QString folder_;
    QString selectedFile_;

    QComboBox* drive1_ = nullptr;
    QListWidget* dir1_ = nullptr;
    QListWidget* file1_ = nullptr;
    ElidedLabel* label5_ = nullptr;
    QPushButton* cmddelete_ = nullptr;
    QPushButton* cmdcancel_ = nullptr;
};
