#include "core/printing/gradereportprintout.h"

#include "core/printing/evenrounding.h"
#include "core/printing/printer.h"

#include <algorithm>

namespace {

using Tab = Printer::Tab;

constexpr int HeadingWidth = 86;    // the heading is centred as if the line held this many columns
constexpr int SharedPageCount = 32; // a copy counting more than this gets a page of its own
constexpr int CopySlot = 34;        // lines a copy's count and its filler lines add up to
constexpr int ItemColumn = 5;       // left column entries
constexpr int RightHeadColumn = 55; // right column headings
constexpr int RightItemColumn = 62; // right column entries
constexpr int DateColumn = 98;      // the date on the student line and the copy label

} // namespace

void GradeReportPrintout::setBodyFont(Printer& printer) {
    printer.setFontName(QStringLiteral("times new roman"));
    printer.setFontSize(10);
    printer.setFontBold(false);
    printer.setFontUnderline(false);
}

bool GradeReportPrintout::print(Printer& printer, GradeReportFills& fills) const {
    fills = {form.below, form.absences, form.tardies};
    printer.setDocumentTitle(form.studentName.trimmed().isEmpty()
                                 ? QStringLiteral("Grade Report")
                                 : form.studentName.trimmed() + QStringLiteral(" - Grade Report"));
    const QStringList labels = form.copyLabels();
    for (int copy = 1; copy <= labels.size() && printer.ok(); ++copy) {
        const int count = printCopy(printer, labels.at(copy - 1), fills);
        if (count > SharedPageCount || copy == 2) {
            printer.newPage();
            printer.print();
            setBodyFont(printer);
        } else {
            for (int n = count; n < CopySlot; ++n)
                printer.print();
        }
    }
    if (!printer.ok())
        return false;
    printer.endDoc();
    return printer.ok();
}

// Prints one copy and returns its count: the lines it takes from its first empty line to its closing
// line, one less when there is no comment.
int GradeReportPrintout::printCopy(Printer& printer, const QString& label, GradeReportFills& shown) const {
    printer.setScaleMode(5);
    printer.setScaleLeft(-0.75);
    printer.print();
    setBodyFont(printer);

    printer.setFontBold(true);
    const int headingColumn = roundHalfEven((HeadingWidth - int(form.school.size())) / 2.0);
    printer.print({Tab{headingColumn}, form.school + QStringLiteral("--GRADE REPORT")});
    printer.setFontBold(false);
    printer.print();

    // The teacher and the date share the student's line.
    const double studentTop = printer.currentY();
    printer.setFontBold(true);
    printer.print({QStringLiteral("STUDENT: ") + form.studentName});
    printer.setFontBold(false);
    printer.setCurrentY(studentTop);
    printer.print(
        {Tab{19 + int(form.studentName.size())},
         QStringLiteral("Teacher: ") + form.teacher + QStringLiteral("    Grade: ") + form.gradeLevel,
         Tab{DateColumn}, QStringLiteral("Date: ") + date.toString(QStringLiteral("MM/dd/yyyy"))});

    // The notice between a rule along its top and one along its bottom.
    const double noticeTop = printer.currentY();
    printer.print({QStringLiteral("The following report is submitted by the teacher to help both parents and "
                                  "the student understand class performance.")});
    printer.setCurrentY(noticeTop);
    printer.setCurrentX(0);
    printer.line();
    printer.print();
    printer.print({QStringLiteral("Please feel free to request additional information, or an appointment "
                                  "with the teacher who issued this report.")});
    printer.line();
    printer.print();

    printer.setFontBold(true);
    printer.print(
        {QStringLiteral("AVERAGE:  ") + form.average + QStringLiteral("     SUBJECT: ") + form.subject});

    // The two columns start on the same line; the comment goes below the longer one.
    const double columnsTop = printer.currentY();
    double leftBottom = columnsTop;
    double rightBottom = columnsTop;
    const int left = printLeftColumn(printer, shown, leftBottom);
    printer.setCurrentY(columnsTop);
    const int right = printRightColumn(printer, shown, rightBottom);
    int count = std::max(left, right);
    printer.setCurrentY(std::max(leftBottom, rightBottom));

    if (!form.comment.isEmpty()) {
        printer.setFontBold(true);
        printer.setFontUnderline(true);
        printer.print({QStringLiteral("TEACHER COMMENTS:")});
        printer.setFontUnderline(false);
        printer.setFontBold(false);
        ++count;
        for (const QString& line : form.commentLines) {
            printer.print({line});
            ++count;
        }
    } else {
        --count;
    }
    printer.print();
    ++count;

    printer.print({QStringLiteral("_____________________________"), Tab{40}, QStringLiteral("__________"),
                   Tab{60}, QStringLiteral("______________________________"), Tab{100},
                   QStringLiteral("__________")});
    printer.print({QStringLiteral("Parent Signature"), Tab{40}, QStringLiteral("Date"), Tab{60},
                   QStringLiteral("Teacher Signature"), Tab{100}, QStringLiteral("Date")});
    printer.print();
    printer.print(
        {QStringLiteral("We Appreciate Your Cooperation And Suggestions."), Tab{DateColumn}, label});
    return count + 4;
}

// Academic performance and the recommendations; returns the left count and sets bottom to the height
// below the column's last entry.
int GradeReportPrintout::printLeftColumn(Printer& printer, GradeReportFills& shown, double& bottom) const {
    printer.setFontBold(true);
    printer.print({QStringLiteral("ACADEMIC PERFORMANCE")});
    printer.setFontBold(false);
    int count = 9;
    if (form.failingAverage) {
        if (shown.below.isEmpty())
            shown.below = QStringLiteral("____");
        printer.print({Tab{ItemColumn},
                       QStringLiteral("Failing Grade Average Below  ") + shown.below + QStringLiteral("%")});
        ++count;
    }
    if (form.incompleteGrade) {
        printer.print({Tab{ItemColumn}, QStringLiteral("Incomplete Grade")});
        ++count;
    }
    printer.setFontBold(true);
    printer.print({QStringLiteral("RECOMMENDATIONS")});
    ++count;
    bottom = printer.currentY();
    printer.setFontBold(false);
    const QStringList& captions = GradeReportForm::recommendationCaptions();
    for (int i = 0; i < GradeReportForm::RecommendationCount; ++i) {
        if (!form.recommendations[std::size_t(i)])
            continue;
        printer.print({Tab{ItemColumn}, captions.at(i)});
        bottom = printer.currentY();
        ++count;
    }
    return count;
}

// Conduct and the areas for improvement; returns the right count and sets bottom to the height below the
// column's last entry.
int GradeReportPrintout::printRightColumn(Printer& printer, GradeReportFills& shown, double& bottom) const {
    int count = 8;
    if (form.conduct >= 0 && form.conduct < GradeReportForm::ConductCount) {
        printer.setFontBold(true);
        printer.print({Tab{RightHeadColumn}, QStringLiteral("CONDUCT")});
        printer.setFontBold(false);
        count = 10;
        printer.print({Tab{RightItemColumn}, GradeReportForm::conductCaptions().at(form.conduct)});
    }
    printer.setFontBold(true);
    printer.print({Tab{RightHeadColumn}, QStringLiteral("AREAS FOR IMPROVEMENT")});
    bottom = printer.currentY();
    ++count;
    printer.setFontBold(false);
    if (form.attendance) {
        if (shown.absences.isEmpty())
            shown.absences = QStringLiteral("___");
        if (shown.tardies.isEmpty())
            shown.tardies = QStringLiteral("___");
        printer.print({Tab{RightItemColumn}, QStringLiteral("Attendance: Absences-") + shown.absences +
                                                 QStringLiteral("  Tardies-") + shown.tardies});
        bottom = printer.currentY();
        ++count;
    }
    const QStringList& captions = GradeReportForm::areaCaptions();
    for (int i = 0; i < GradeReportForm::AreaCount; ++i) {
        if (!form.areas[std::size_t(i)])
            continue;
        printer.print({Tab{RightItemColumn}, captions.at(i)});
        bottom = printer.currentY();
        ++count;
    }
    return count;
}
