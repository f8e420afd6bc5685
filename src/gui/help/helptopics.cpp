#include "gui/help/helptopics.h"

#include <QVariant>
#include <QWidget>

namespace HelpTopics {

namespace {

struct Topic {
    const char* window; // object name
    const char* page;
};

const Topic Topics[] = {
    {"frmlistbox", "editgrid.html"},     // Edit Grid
    {"frmgradentry", "gradeentry.html"}, // Grade Entry
    {"listform", "nameentry.html"},      // Name Entry
    {"Reportfrm", "gradereport.html"},   // Grade Report
    {"form2", "lessoneditor.html"},      // lesson plan editor
    {"form3", "newclass.html"},          // New class
    {"addstudent", "addstudent.html"},   // Add a Student
    {"Form1", "newplan.html"},           // New plan
    {"form12", "newplan.html"},          // New plan's Custom period names
    {"Form4", "classreports.html"},      // class report Print
    {"Form5", "lessonprint.html"},       // lesson plan Print
    {"frmdelete", "deletion.html"},      // File Deletion
    {"form7", "profile.html"},           // Start-up Form
    {"Form8", "about.html"},             // About box
    {"frmoverview", "overview.html"},    // Class Overview
    {"frmpreview", "preview.html"},      // print preview
    {"HelpViewer", "help.html"},         // the help window itself
};

} // namespace

QString pageFor(const QWidget* window) {
    if (!window)
        return {};
    const QString own = window->property(PageProperty).toString();
    if (!own.isEmpty())
        return own;
    const QString name = window->objectName();
    for (const Topic& topic : Topics) {
        if (name == QLatin1String(topic.window))
            return QString::fromLatin1(topic.page);
    }
    return {};
}

QString noDocumentPage(bool lessonsMode) {
    return lessonsMode ? QStringLiteral("modes.html#lessons") : QStringLiteral("modes.html#grades");
}

} // namespace HelpTopics
