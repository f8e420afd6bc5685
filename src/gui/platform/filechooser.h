#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The one file chooser of the application. It keeps its properties between uses, so a caller that does
// not set fileName sees the name of the last use. A confirmed choice sets fileName (full path) and
// fileTitle (bare name) and makes the chosen file's folder the process's current folder. A cancel is the
// failure "Cancel was selected.".
class FileChooser : public QObject {
    Q_OBJECT
public:
    static constexpr int PathMustExist = 2048;
    static constexpr int OverwritePrompt = 2;
    static inline const QString CancelText = QStringLiteral("Cancel was selected.");

    explicit FileChooser(QWidget* owner);

    QString dialogTitle;
    int flags = 0;
    QString fileName;
    QString filter; // "description|pattern"
    int filterIndex = 0;
    QString fileTitle;

    // Run the chooser; true for a confirmed choice, false with failure set otherwise.
    bool showOpen(QString& failure);
    bool showSave(QString& failure);

    // After a save choice, the caller may add an extension to the chosen name. When that names another
    // file that already exists, the chooser's question before replacing it is asked again for that file;
    // true when the file may be written.
    bool confirmReplace(const QString& finalPath);

private:
    bool run(bool save, QString& failure);
    QWidget* owner_;
};
