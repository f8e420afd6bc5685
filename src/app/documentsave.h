#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class MDI1;

// Save and Save As of the open document, for classes and lesson plans alike. The writer turns the
// document into the bytes of its file, or fails with a description.
using DocumentWriter = std::function<bool(QByteArray& bytes, QString& error)>;

// Writes the document to its own name in its own folder; clears UnsavedChanges on success, reports
// "Unable to SAVE this file. " on failure.
void SaveDocument(MDI1& main, const DocumentWriter& write);

// Writes a copy to a file chosen with the "Save As" chooser (filter "description|pattern"); a name whose
// fourth character from the end is not "." gets extension. The document keeps its name, folder, caption
// and UnsavedChanges.
void SaveDocumentAs(MDI1& main, const QString& filter, const QString& extension, const DocumentWriter& write);
