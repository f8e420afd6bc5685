#pragma once

#include <QObject>
#include <QString>

class QWidget;

// What the file chooser was asked for: its title, the "description|pattern" filter, the name it starts
// from (a pattern such as "*.grd", a bare name, or a full path; empty for the name of its last use), and
// whether the chosen file's folder must exist or a file that exists is asked about before it is replaced.
struct FileRequest {
    QString title;
    QString filter;
    QString startName;
    bool folderMustExist = false;
    bool askBeforeReplacing = false;
};

// The outcome of one use of the file chooser.
struct FileChoice {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    QString path;     // the chosen file, full path
    QString fileName; // the same without folder
    QString failure;  // why the choice failed, readable

    bool isChosen() const { return outcome == Outcome::Chosen; }
    bool isCancelled() const { return outcome == Outcome::Cancelled; }
};

// The one file chooser of the application. A confirmed choice makes the chosen file's folder the
// process's current folder and is the name the next use starts from when its request names none.
class FileChooser : public QObject {
    Q_OBJECT
public:
    explicit FileChooser(QWidget* owner);

    FileChoice chooseToOpen(const FileRequest& request);
    FileChoice chooseToSave(const FileRequest& request);

    // After a save choice, the caller may add an extension to the chosen name. When that names another
    // file that already exists, the chooser's question before replacing it is asked again for that file;
    // true when the file may be written.
    bool confirmReplace(const QString& finalPath, const FileChoice& choice, const FileRequest& request);

    // The name the next use starts from when its request names none: the last choice's full path, or
    // the name a command handed back.
    QString lastName() const { return lastName_; }
    void setLastName(const QString& name) { lastName_ = name; }

private:
    FileChoice run(bool save, const FileRequest& request);
    QWidget* owner_;
    QString lastName_;
};
