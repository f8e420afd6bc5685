#pragma once

#include "core/printing/gradereportform.h"

#include <QDate>
#include <QString>

class Printer;

// The texts the screen's "Below", absences and tardies boxes hold after printing: a box whose line was
// printed while it was empty now reads "____" ("Below") or "___" (absences, tardies); the others are as
// they were.
struct GradeReportFills {
    QString below;
    QString absences;
    QString tardies;
};

// The Grade Report printout: one progress report per chosen copy, in 10-point Times New Roman. A copy has
// the school's heading centred over the page, the student line, the framed notice, the average and
// subject, two columns (academic performance and recommendations on the left, conduct and areas for
// improvement on the right), the teacher's comment as its box displays it, the signature lines and the
// copy's label. Each copy counts the lines it takes; a second copy follows the first on the same page when
// the first counted 32 or fewer, filling the first one's slot with empty lines, and every copy after the
// second starts on a new page the same way.
class GradeReportPrintout {
public:
    GradeReportForm form;
    QDate date; // printed as mm/dd/yyyy

    // Prints every chosen copy through printer and ends the document. Returns false when the printer
    // failed (its error() says why); the printout stops at the failing copy. fills receives the box
    // texts the screen shows afterwards.
    bool print(Printer& printer, GradeReportFills& fills) const;

private:
    int printCopy(Printer& printer, const QString& label, GradeReportFills& shown) const;
    int printLeftColumn(Printer& printer, GradeReportFills& shown, double& bottom) const;
    int printRightColumn(Printer& printer, GradeReportFills& shown, double& bottom) const;
    static void setBodyFont(Printer& printer);
};
