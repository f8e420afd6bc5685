#pragma once

#include <QString>
#include <QStringList>

// Takes the README's pictures from the real windows: the Edit Grid on a class, its Class Overview, the
// Grade Report screen with a student of that class chosen and its print preview, the lesson editor on a plan, and the plan's printout as a PDF file.
// The windows run on whatever platform the application has (offscreen in scripts and tests); the settings are
// kept in a scratch folder so that the user's own profile is neither read nor changed.
namespace Screenshooter {

// Writes editgrid.png, class-overview.png, grade-report.png, print-preview.png, lesson-editor.png and lesson-printout.pdf into outDir; returns the
// files written, or an empty list with error set.
QStringList take(const QString& outDir, const QString& classPath, const QString& planPath, QString& error);

} // namespace Screenshooter
