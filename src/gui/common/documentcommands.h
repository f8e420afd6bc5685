#pragma once

class PrefetchedDocument;
class QByteArray;
class QString;

// The File commands that the documents of both modes answer, each in its own way: the main window hands
// New, Open, Save and Save As to the commands of the active mode. Each command reports its own failures.
class DocumentCommands {
public:
    virtual ~DocumentCommands() = default;

    // Shows the New dialog of the mode.
    virtual void newDocument() = 0;
    // Lets the user choose a file of the mode, reads it and shows the working screen on it.
    virtual void open() = 0;
    // Reads the file at path as Open does after its choice (for a file named on the command line), with
    // what was prepared for it while the window was built, if anything (ready may be null).
    virtual void openFile(const QString& path, PrefetchedDocument* ready) = 0;
    // True when the document's file was written; a failure has been reported.
    virtual bool save() = 0;
    virtual void saveAs() = 0;
    // Reads bytes, the document's file as kept elsewhere (a recovery copy), as Open reads a file, and
    // shows the working screen on it; the session already names the document. False, with error set,
    // when they do not read: no document is open then.
    virtual bool openBytes(const QByteArray& bytes, QString& error) = 0;

protected:
    DocumentCommands() = default;
    DocumentCommands(const DocumentCommands&) = default;
    DocumentCommands& operator=(const DocumentCommands&) = default;
};
