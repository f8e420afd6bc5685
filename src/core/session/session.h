#pragma once

#include "core/grades/classdocument.h"
#include "core/lessons/plandocument.h"
#include "core/records/valuecell.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class DocumentLock;

// What every screen, dialog and command shares for the whole run: the mode, the open document's name and
// folder, the profile with the failing limit and the average style, and the two documents, the open class
// and the open lesson plan. The main window owns the one session; everything else is handed a reference
// to it. Windows read the class and the plan through book() and plan() and change them only through the
// documents' operations; whether there are unsaved changes follows from the documents.
class Session : public QObject {
    Q_OBJECT
public:
    enum Mode : std::int16_t { NoMode = 0, Grades = 1, Lessons = 2 };

    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    Mode activeMode = NoMode;
    QString documentFileName; // the open document's file name, without folder
    QString documentFolder;   // the folder that goes with documentFileName; empty until first chosen or saved

    // The profile, read from and written to the settings store by ProfileStore.
    QString school;
    QString teacher;
    QString gradeLevel;
    QString subject;
    ValueCell failLimit;           // a text, or the number 0 when nothing was stored
    std::int16_t averageStyle = 0; // AverageStyleCode: 1 "Decimal", 0 "Rounded"

    ClassDocument& classDocument() { return classDocument_; }
    PlanDocument& planDocument() { return planDocument_; }
    const Gradebook& book() const { return classDocument_.book(); }
    const LessonPlan& plan() const { return planDocument_.plan(); }

    // Today's date, as the windows that propose or print a date ask for it; a test puts a fixed day here.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // Whether the open document differs from what was opened or last saved, or a screen holds input not
    // yet stored in it.
    bool hasUnsavedChanges() const { return unsavedChanges_; }
    // The open document as it stands has been saved.
    void markSaved();
    // A screen holds typed input that belongs to the document but is not stored in it yet (a name typed
    // in Name Entry): it counts as an unsaved change until the screen stores it or lets it go.
    void setPendingInput(bool pending);
    // Both documents emptied, with empty histories, and the lock given back: no document is open.
    void closeDocuments();

    // The open document's lock, or none (a folder where no lock can be made); readOnlyBecause, when not
    // empty, says that another Quillory holds the document ("NAME is open in Quillory by ..."): it opened
    // read-only, and Save and Backup are refused.
    void setDocumentLock(std::unique_ptr<DocumentLock> lock, const QString& readOnlyBecause = QString());
    bool hasDocumentLock() const { return lock_ != nullptr; }
    bool isReadOnly() const { return !readOnlyBecause_.isEmpty(); }
    QString readOnlyBecause() const { return readOnlyBecause_; }
    // Gives the lock back and ends read-only (Close, Exit).
    void releaseDocumentLock();

    // Where Save writes the open document: its folder and documentFileName. A document that has no folder
    // yet takes the process's current folder, which from then on stays its folder.
    QString documentSavePath();
    // Names the document after a file chosen in the file chooser: fileTitle (or, when empty, the bare name
    // of fullPath) in the folder of fullPath.
    void setDocumentFromChosenFile(const QString& fullPath, const QString& fileTitle);
    // Names a new document; its folder is decided by its first Save.
    void setNewDocumentName(const QString& fileName);

    // The profile's fields were changed and stored: the windows showing them follow.
    void announceProfileChanged() { emit profileChanged(); }
    // The failing limit or the average style was changed: the views of the averages follow.
    void announceGradingChanged() { emit gradingChanged(); }

signals:
    void unsavedChangesChanged(bool changed);
    void profileChanged();
    void gradingChanged();

private:
    void updateUnsavedChanges();

    ClassDocument classDocument_;
    PlanDocument planDocument_;
    bool pendingInput_ = false;
    std::unique_ptr<DocumentLock> lock_;
    QString readOnlyBecause_;
    bool unsavedChanges_ = false;
};
