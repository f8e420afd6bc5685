#pragma once

#include "core/grades/gradebook.h"
#include "core/lessons/lessonplan.h"
#include "core/records/valuecell.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

// What every screen, dialog and command shares for the whole run: the mode, the open document's name and
// folder, the unsaved-changes flag, the profile with the failing limit and the average style, the open
// class and the open lesson plan. The main window owns the one session; everything else is handed a
// reference to it. Fields that nothing needs to watch are plain members; the unsaved-changes flag has a
// setter and a signal so that a window can follow it.
class Session : public QObject {
    Q_OBJECT
public:
    enum Mode : std::int16_t { NoMode = 0, Grades = 1, Lessons = 2, GradeReport = 3 };

    explicit Session(QObject* parent = nullptr);

    Mode activeMode = NoMode;
    QString currentFilePath; // the open document's file name, without folder
    QString documentFolder;  // the folder that goes with currentFilePath; empty until first chosen or saved

    // The profile, read from and written to the settings store by ProfileStore.
    QString school;
    QString teacher;
    QString gradeLevel;
    QString subject;
    ValueCell failLimit;           // a text, or the number 0 when nothing was stored
    std::int16_t averageStyle = 0; // AverageStyleCode: 1 "Decimal", 0 "Rounded"

    Gradebook book;
    LessonPlan plan;

    // Today's date, as the windows that propose or print a date ask for it; a test puts a fixed day here.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // Set once the open document has been edited; cleared by a save, at start-up and by Close.
    bool hasUnsavedChanges() const { return unsavedChanges_; }
    void setUnsavedChanges(bool changed);

    // Where Save writes the open document: its folder and currentFilePath. A document that has no folder
    // yet takes the process's current folder, which from then on stays its folder.
    QString documentSavePath();
    // Names the document after a file chosen in the file chooser: fileTitle (or, when empty, the bare name
    // of fullPath) in the folder of fullPath.
    void setDocumentFromChosenFile(const QString& fullPath, const QString& fileTitle);
    // Names a new document; its folder is decided by its first Save.
    void setNewDocumentName(const QString& fileName);

signals:
    void unsavedChangesChanged(bool changed);

private:
    bool unsavedChanges_ = false;
};
