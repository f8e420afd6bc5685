#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class PrefetchedDocument;
struct ScreenContext;

// Opening, Save and Save As of documents, for classes and lesson plans alike. A reader takes a file's
// bytes into the document; a writer turns the document into the bytes of its file; either fails with a
// description.
using DocumentReader = std::function<bool(const QByteArray& bytes, QString& error)>;
using DocumentWriter = std::function<bool(QByteArray& bytes, QString& error)>;

enum class OpenOutcome { Read, Cancelled, Failed };

// Lets the user choose a file with the open chooser (title, filter "description|pattern", the pattern as
// the initial name) and reads it. With nameDocument the chosen file becomes the document's name and
// folder. After a read the hourglass is on, for the caller to put off once its screen shows; a failure
// other than a cancel is reported as "Unable to OPEN this file. " with its description.
OpenOutcome openDocumentFile(const ScreenContext& context, const QString& title, const QString& filter,
                             bool nameDocument, const DocumentReader& read);

// Reads the file at path as Open does once a file is chosen: names the document after it when nameDocument
// (fileTitle, or the bare name when empty), refuses a file of the other mode's kind (by its name, or by its
// content when it does not read as the kind wanted but as the other), and reports a failure as
// "Unable to OPEN this file. " with its description. After a read the hourglass is on. The lock of a
// document named on the command line may be ready in ready (the reader may take its class from there too).
OpenOutcome readDocumentFile(const ScreenContext& context, const QString& path, const QString& fileTitle,
                             bool nameDocument, const DocumentReader& read,
                             PrefetchedDocument* ready = nullptr);

// A document opened read-only (another Quillory holds it) is not saved nor backed up: the teacher is told who
// holds it and offered Save As, which saveAs runs. True when the document is read-only and the command
// (title, "Save" or "BackUp") must not go on.
bool refusedAsReadOnly(const ScreenContext& context, const QString& title,
                       const std::function<void()>& saveAs);

// Writes the document to its own name in its own folder; clears the unsaved-changes flag and names the file
// in the status bar on success, reports "Unable to SAVE this file. " on failure. True when the
// file was written. The first Save of a new document, which takes the current folder as its folder, asks
// before it replaces a file of the same name there; No writes nothing, points to Save As and returns false.
bool saveDocument(const ScreenContext& context, const DocumentWriter& write);

// Writes a copy to a file chosen with the "Save As" chooser (filter "description|pattern"); a name whose
// fourth character from the end is not "." gets extension. The document keeps its name, folder, caption
// and the unsaved-changes flag.
void saveDocumentAs(const ScreenContext& context, const QString& filter, const QString& extension,
                    const DocumentWriter& write);
