/*
 * Builds and runs the form on which a teacher fills in one student's report, then previews or
 * prints it. The constructor creates the controls once; activate() starts a visit by refilling the
 * student list, the date and the profile, and unload() gives back the commands and the tab that
 * activate() took away. The profile boxes write straight into the session as they change, while
 * the rest of the form lives in the controls until form() gathers it for a printout. Averages come
 * from the gradebook through showAverage(), which also sets the colour, the failing mark, the
 * tooltips and the breakdown panel, so a changed average has to be computed before it is called.
 */
#include "gui/reports/gradereportscreen.h"

#include "core/grades/averages.h"
#include "core/printing/gradereportprintout.h"
#include "core/printing/printer.h"
#include "core/session/session.h"
#include "gui/common/breakdownpanel.h"
#include "gui/common/charsetfilter.h"
#include "gui/common/elidedcombobox.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/elision.h"
#include "gui/common/gradetabstrip.h"
#include "gui/common/printpreviewwindow.h"
#include "gui/common/readablecolour.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/platform/messages.h"
#include "gui/platform/textboxlines.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace {

constexpr int CommentLength = 180;
// commentUntouched() compares the box with this text, so both uses must stay the same constant.
const QString InitialComment = QStringLiteral("comments");
// Object names in the order of areaBoxes_ and of GradeReportForm::areaCaptions(). The position in
// the array ties a box to its caption and to its place in the form's areas; the number inside the
// name plays no part.
const char* const AreaNames[GradeReportForm::AreaCount] = {"Check6",  "Check8",  "Check7",  "Check5",
                                                           "Check10", "Check12", "Check13", "Check14",
                                                           "Check11", "Check9",  "Check15"};
// Runs parallel to recommendationBoxes_ and GradeReportForm::recommendationCaptions(), so an entry
// moved here must keep its caption's position.
const char* const RecommendationNames[GradeReportForm::RecommendationCount] = {
    "Check16", "Check17", "Check18", "Check21", "Check20", "Check19", "Check22", "Check23", "Check24"};

// These are starting colours: applyColours() passes them through ReadableColour before anything is
// painted with them.
const QColor Navy(0, 0, 128);
const QColor FailingRed(255, 0, 0);
const QColor TopGreen(0, 128, 0);
const QColor ClearFormRed(255, 0, 0);

// Works on a copy of the widget's own palette, so the other colour roles keep their values.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

// Tab walks the widgets in the order given.
void chainTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Gives the widget back with its own type, so creating, naming and storing it fit in one
// expression.
template <class T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 60) {
    auto* label = named(new QLabel(text, parent), name);
    label->setGeometry(x, y, w, 20);
    return label;
}

QLineEdit* addBox(QWidget* parent, const char* name, int x, int y, int w) {
    auto* box = named(new ElidedLineEdit(parent), name);
    box->setGeometry(x, y, w, 24);
    return box;
}

} // namespace

// The order of the steps matters: naming, the reading order and the colours use controls that
// buildProfile(), buildFrames() and buildBreakdown() must have created. The captions are fitted
// last, when the buttons have their final sizes.
GradeReportScreen::GradeReportScreen(const ScreenContext& context) : ChildScreen(context) {
    setObjectName(QStringLiteral("Reportfrm"));
    // The screen carries this mark until activate() has filled the list, the average and the date,
    // and clears it.
    tag = QStringLiteral("disabled");
    buildProfile();
    buildFrames();
    buildBreakdown();
    nameControls();
    setReadingOrder();
    applyColours();
    resize(640, 536);
    // An Undo or Redo while the report is in front shows in its average, and so does a new average style
    // or failing limit.
    connect(&context.session.classDocument().undoStack(), &QUndoStack::indexChanged, this,
            &GradeReportScreen::followAverages);
    // A hidden screen ignores a grading change; the undo connection above makes no such test.
    connect(&context.session, &Session::gradingChanged, this, [this] {
        if (isVisible())
            followAverages();
    });
    // Every caption is read whole: a caption longer than its button's room gets a smaller type.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        Elision::shrinkFontToFit(button);
}

// The width of 220 is only a start: callers with less room resize the box afterwards.
QCheckBox* GradeReportScreen::addCheck(QWidget* parent, const char* name, const QString& caption, int x,
                                       int y) {
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setGeometry(x, y, 220, 20);
    return box;
}

void GradeReportScreen::buildProfile() {
    schoolLabel_ = addLabel(this, "lblschool", QStringLiteral("School"), 8, 8);
    schoolBox_ = addBox(this, "txtschool", 64, 6, 200);
    teacherLabel_ = addLabel(this, "lblteacher", QStringLiteral("Teacher"), 8, 36);
    teacherBox_ = addBox(this, "txtteacher", 64, 34, 200);
    studentLabel_ = addLabel(this, "lblstudent", QStringLiteral("Student"), 8, 64);
    studentList_ = named(new ElidedComboBox(this), "stucombo");
    studentList_->setGeometry(64, 62, 200, 24);
    gradeLabel_ = addLabel(this, "lblgrade", QStringLiteral("Grade"), 280, 8, 50);
    gradeBox_ = addBox(this, "Text2", 330, 6, 80);
    subjectLabel_ = addLabel(this, "lblsubject", QStringLiteral("Subject"), 280, 36, 50);
    subjectBox_ = addBox(this, "txtsubject", 330, 34, 80);
    addLabel(this, "lblaverage", QStringLiteral("Average"), 280, 64, 50);
    averageLabel_ = named(new QLabel(this), "Label10");
    averageLabel_->setFrameShape(QFrame::Box);
    averageLabel_->setAlignment(Qt::AlignCenter);
    averageLabel_->setGeometry(330, 62, 80, 24);
    // A failing average is not told by its colour alone: a mark at the right of its box, on screen only.
    failingMark_ = named(new QLabel(QStringLiteral("\u25BC"), averageLabel_), "lblfailmark");
    failingMark_->setAlignment(Qt::AlignCenter);
    // The mark is a child of the average label, so the position counts from that label's corner:
    // 62 + 16 = 78 keeps it inside the 80 wide box, and it moves along with it.
    failingMark_->setGeometry(62, 2, 16, 20);
    failingMark_->hide();
    nextButton_ = named(new QPushButton(QStringLiteral("&Next"), this), "Command1");
    nextButton_->setGeometry(420, 62, 70, 24);
    addLabel(this, "lbldate", QStringLiteral("Date"), 420, 8, 40);
    dateLabel_ = named(new QLabel(this), "Label12");
    dateLabel_->setFrameShape(QFrame::Box);
    dateLabel_->setAlignment(Qt::AlignCenter);
    dateLabel_->setGeometry(420, 30, 90, 24);

    auto* copies = named(new QGroupBox(QStringLiteral("Copies"), this), "Frame6");
    copies->setGeometry(520, 4, 112, 112);
    parentCopy_ = addCheck(copies, "Check25", QStringLiteral("Parent"), 8, 20);
    // One copy is chosen from the start, which the rule in copyClicked() relies on. setChecked()
    // does not emit clicked, so setting a box in code never runs that rule.
    parentCopy_->setChecked(true);
    teacherCopy_ = addCheck(copies, "Check26", QStringLiteral("Teacher"), 8, 42);
    officeCopy_ = addCheck(copies, "Check27", QStringLiteral("Office"), 8, 64);
    studentCopy_ = addCheck(copies, "Check3", QStringLiteral("Student"), 8, 86);
    // The student copy is left out of this loop because it does not count towards the copy that
    // must stay chosen.
    for (QCheckBox* box : {parentCopy_, teacherCopy_, officeCopy_}) {
        box->resize(96, 20);
        connect(box, &QCheckBox::clicked, this, [this, box] { copyClicked(box); });
    }
    studentCopy_->resize(96, 20);

    // The profile is stored; it stops at the length a stored text keeps.
    for (QLineEdit* box : {schoolBox_, teacherBox_, gradeBox_, subjectBox_})
        CharsetFilter::installLengthLimit(box, host());
    // textChanged also fires when code sets the text, so refreshProfile() runs through these four
    // handlers too. They keep the session equal to the boxes, which is why form() can read the
    // profile from the session.
    connect(schoolBox_, &QLineEdit::textChanged, this, [this](const QString& t) { session().school = t; });
    connect(teacherBox_, &QLineEdit::textChanged, this, [this](const QString& t) { session().teacher = t; });
    connect(gradeBox_, &QLineEdit::textChanged, this, [this](const QString& t) { session().gradeLevel = t; });
    connect(subjectBox_, &QLineEdit::textChanged, this, [this](const QString& t) { session().subject = t; });
    // activated comes from the user's choice only. Code that calls setCurrentIndex() must
    // therefore show the average itself, as activate() and nextStudent() do.
    connect(studentList_, &QComboBox::activated, this, &GradeReportScreen::chooseStudent);
    connect(nextButton_, &QPushButton::clicked, this, &GradeReportScreen::nextStudent);
}

void GradeReportScreen::buildFrames() {
    academicFrame_ = named(new QGroupBox(QStringLiteral("Academic Performance"), this), "Frame1");
    academicFrame_->setGeometry(8, 96, 250, 110);
    failingBox_ = addCheck(academicFrame_, "Check1", QStringLiteral("Failing Grade Average"), 8, 22);
    // At the usual 220 the check box would lie over the Below box, which starts at 180; 8 + 170
    // ends at 178.
    failingBox_->resize(170, 20);
    belowLabel_ = addLabel(academicFrame_, "Label3", QStringLiteral("Below"), 180, 4, 50);
    belowBox_ = addBox(academicFrame_, "Text1", 180, 22, 60);
    incompleteBox_ = addCheck(academicFrame_, "Check2", QStringLiteral("Incomplete Grade"), 8, 50);
    conductButton_ = named(new QPushButton(QStringLiteral("Con&duct..."), academicFrame_), "cmdconduct");
    conductButton_->setGeometry(8, 76, 100, 26);
    // Being tied to clicked, this does not run when clearForm() unchecks the box, so clearForm()
    // calls failingClicked() by hand.
    connect(failingBox_, &QCheckBox::clicked, this, &GradeReportScreen::failingClicked);
    connect(conductButton_, &QPushButton::clicked, this, [this] { showConduct(true); });

    conductFrame_ = named(new QGroupBox(QStringLiteral("Conduct"), this), "Frame7");
    // Both frames take the same rectangle and showConduct() swaps them, so only one of them may be
    // visible at a time.
    conductFrame_->setGeometry(academicFrame_->geometry());
    const QStringList& grades = GradeReportForm::conductCaptions();
    for (int i = 0; i < GradeReportForm::ConductCount; ++i) {
        auto* option = new QRadioButton(grades.at(i), conductFrame_);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // The options run down columns of three: index 4 gives column 1, row 1, which is x = 128
        // and y = 40.
        option->setGeometry(8 + (i / 3) * 120, 20 + (i % 3) * 20, 118, 20);
        conductOptions_[i] = option;
    }
    backButton_ = named(new QPushButton(QStringLiteral("&Back..."), conductFrame_), "Command2");
    backButton_->setGeometry(130, 76, 70, 26);
    clearConductButton_ = named(new QPushButton(QStringLiteral("clea&r"), conductFrame_), "Command3");
    clearConductButton_->setGeometry(204, 76, 40, 26);
    conductFrame_->hide();
    connect(backButton_, &QPushButton::clicked, this, [this] { showConduct(false); });
    connect(clearConductButton_, &QPushButton::clicked, this, &GradeReportScreen::clearConduct);

    // The boxes stand in columns in their print order: top to bottom, then the next column.
    auto* areas = named(new QGroupBox(QStringLiteral("Areas For Improvement"), this), "Frame4");
    areas->setGeometry(266, 120, 366, 170);
    attendanceBox_ = addCheck(areas, "Check4", QStringLiteral("Attendance"), 8, 20);
    attendanceBox_->resize(100, 20);
    addLabel(areas, "Label2", QStringLiteral("Absences/Tardies"), 8, 42, 110);
    absencesBox_ = addBox(areas, "txtabsences", 118, 20, 30);
    tardiesBox_ = addBox(areas, "txttardies", 152, 20, 30);
    const QStringList& areaCaptions = GradeReportForm::areaCaptions();
    for (int i = 0; i < GradeReportForm::AreaCount; ++i) {
        const int slot = i + 2; // the attendance line takes two rows of the first column
        // Columns hold seven slots. Area 0 has slot 2 and stands at x = 8, y = 62, below the
        // attendance line; area 5 has slot 7 and starts the second column at x = 188, y = 20.
        // setReadingOrder() reverses this sum, so the two must change together.
        areaBoxes_[i] =
            addCheck(areas, AreaNames[i], areaCaptions.at(i), 8 + (slot / 7) * 180, 20 + (slot % 7) * 21);
        areaBoxes_[i]->resize(176, 20);
    }
    connect(attendanceBox_, &QCheckBox::clicked, this, &GradeReportScreen::attendanceClicked);

    auto* recommendations = named(new QGroupBox(QStringLiteral("Recommendations"), this), "Frame5");
    recommendations->setGeometry(8, 296, 450, 122);
    const QStringList& recommendationCaptions = GradeReportForm::recommendationCaptions();
    for (int i = 0; i < GradeReportForm::RecommendationCount; ++i) {
        // Columns of five: index 7 falls in column 1, row 2, at x = 228 and y = 60.
        // setReadingOrder() counts on the same five rows.
        recommendationBoxes_[i] =
            addCheck(recommendations, RecommendationNames[i], recommendationCaptions.at(i), 8 + (i / 5) * 220,
                     20 + (i % 5) * 20);
    }

    commentBox_ = named(new QPlainTextEdit(InitialComment, this), "txtcomment");
    commentBox_->setGeometry(8, 212, 250, 78);
    commentBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    commentBox_->setTabChangesFocus(true); // a comment has no use for tab characters: Tab goes on
    commentBox_->installEventFilter(this);
    // Focus events reach the text box itself but mouse events go to its viewport, so eventFilter()
    // has to watch both.
    commentBox_->viewport()->installEventFilter(this);
    // At most 180 characters: what goes beyond is dropped as it is typed or pasted.
    connect(commentBox_, &QPlainTextEdit::textChanged, this, [this] {
        // Removing the surplus emits textChanged again; that inner call finds 180 characters and
        // returns here, which ends the recursion.
        if (commentBox_->toPlainText().size() <= CommentLength)
            return;
        // This cursor is a copy, so moving it leaves the visible caret alone. The cut is made at
        // the end of the text: with 185 characters the last 5 go, even if the new ones were typed
        // in the middle.
        QTextCursor cursor = commentBox_->textCursor();
        cursor.setPosition(CommentLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });

    clearButton_ = named(new QPushButton(QStringLiteral("C&lear Form"), this), "cmdclear");
    clearButton_->setGeometry(466, 300, 110, 50);
    clearButton_->setAutoFillBackground(true); // red, in applyColours()
    printButton_ = named(new QPushButton(QStringLiteral("PRINT"), clearButton_), "cmdprint");
    // The button is a child of Clear Form and stands in its lower right corner: 70 + 38 = 108 of
    // 110 across, 30 + 18 = 48 of 50 down. It takes its own clicks, so pressing it does not clear
    // the form.
    printButton_->setGeometry(70, 30, 38, 18);
    closeButton_ = named(new QPushButton(QStringLiteral("&Close"), this), "cmdexit");
    closeButton_->setGeometry(466, 360, 110, 30);
    previewButton_ = named(new QPushButton(QStringLiteral("Pre&view"), this), "cmdpreview");
    previewButton_->setGeometry(466, 396, 110, 26);
    connect(previewButton_, &QPushButton::clicked, this, &GradeReportScreen::preview);
    connect(clearButton_, &QPushButton::clicked, this, &GradeReportScreen::clearForm);
    connect(printButton_, &QPushButton::clicked, this, &GradeReportScreen::print);
    // pressed comes before clicked, so the tabs already look normal when the click closes the
    // screen. closeScreen() takes the same two steps in the same order.
    connect(closeButton_, &QPushButton::pressed, this, &GradeReportScreen::setNormalTabLooks);
    connect(closeButton_, &QPushButton::clicked, this, [this] { host().screens().close(this); });
    // The profile changed in the profile dialog shows in the form at once.
    connect(&context().session, &Session::profileChanged, this, &GradeReportScreen::refreshProfile);
}

// Under the form and the buttons, across the screen, with room for seven lines: the screen still fits a
// main window of 900 x 640. The lines say what they are ("... adds 11.2", "Grand average: 58.47"), so the
// box goes without a caption and takes its name for screen readers.
void GradeReportScreen::buildBreakdown() {
    breakdownPanel_ = named(new BreakdownPanel(this), "lblbreakdown");
    // Fits between the Recommendations frame, which ends at 418, and the screen's lower edge at
    // 536: 422 + 112 = 534.
    breakdownPanel_->setGeometry(8, 422, 624, 112);
}

// Every control takes its name from its visible label; a box without one of its own is named for what it
// holds.
void GradeReportScreen::nameControls() {
    schoolLabel_->setBuddy(schoolBox_);
    teacherLabel_->setBuddy(teacherBox_);
    studentLabel_->setBuddy(studentList_);
    studentList_->setAccessibleName(QStringLiteral("Student"));
    gradeLabel_->setBuddy(gradeBox_);
    subjectLabel_->setBuddy(subjectBox_);
    belowLabel_->setBuddy(belowBox_);
    belowBox_->setAccessibleName(QStringLiteral("Failing Grade Average Below"));
    belowBox_->setAccessibleDescription(QStringLiteral("The percent the failing grade average is below"));
    // The copies' captions alone would repeat the Teacher box's and the student list's names.
    parentCopy_->setAccessibleName(QStringLiteral("Parent copy"));
    teacherCopy_->setAccessibleName(QStringLiteral("Teacher copy"));
    officeCopy_->setAccessibleName(QStringLiteral("Office copy"));
    studentCopy_->setAccessibleName(QStringLiteral("Student copy"));
    clearConductButton_->setAccessibleName(QStringLiteral("Clear conduct"));
    absencesBox_->setAccessibleName(QStringLiteral("Absences"));
    tardiesBox_->setAccessibleName(QStringLiteral("Tardies"));
    commentBox_->setAccessibleName(QStringLiteral("Comments"));
    failingMark_->setAccessibleName(QStringLiteral("Failing"));
}

// Left to right, top to bottom as the form is laid out; a frame is read whole where its top lies, its
// controls row by row.
void GradeReportScreen::setReadingOrder() {
    // The list must hold the controls in the order Tab should visit them, since chainTabOrder()
    // links each one to the one before it. Controls of the hidden frame can stay in the chain
    // because Tab passes over hidden widgets.
    QList<QWidget*> order{schoolBox_,   gradeBox_,   parentCopy_,    teacherCopy_,  officeCopy_,
                          studentCopy_, teacherBox_, subjectBox_,    studentList_,  nextButton_,
                          failingBox_,  belowBox_,   incompleteBox_, conductButton_};
    // Goes across the rows while the indices run down the columns, so row 1 adds options 1 and 4.
    // The test against ConductCount leaves out a cell that has no option.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            if (column * 3 + row < GradeReportForm::ConductCount)
                order << conductOptions_[column * 3 + row];
    order << backButton_ << clearConductButton_ << attendanceBox_ << absencesBox_ << tardiesBox_;
    // The areas stand in two columns of seven rows; the attendance line takes the first column's top two.
    constexpr int areaRows = 7;
    for (int row = 0; row < areaRows; ++row)
        for (int column = 0; column < 2; ++column) {
            // The reverse of the slot sum in buildFrames(). Row 0 gives -2 for the first column,
            // where the attendance line stands, and 5 for the second; row 2 gives 0 and 7. The
            // range test drops cells without an area box.
            const int i = column * areaRows + row - 2;
            if (i >= 0 && i < GradeReportForm::AreaCount)
                order << areaBoxes_[i];
        }
    order << commentBox_;
    constexpr int recommendationRows = 5;
    for (int row = 0; row < recommendationRows; ++row)
        for (int column = 0; column < 2; ++column) {
            // Row 0 gives recommendations 0 and 5, row 1 gives 1 and 6; a cell past the last box
            // is skipped.
            const int i = column * recommendationRows + row;
            if (i < GradeReportForm::RecommendationCount)
                order << recommendationBoxes_[i];
        }
    order << clearButton_ << printButton_ << closeButton_ << previewButton_ << breakdownPanel_;
    chainTabOrder(order);
}

// averageColour_ keeps the colour as chosen, and the readable shade is worked out anew on each
// call. Storing the adjusted shade instead would let it drift further with each change of palette.
void GradeReportScreen::applyColours() {
    using ReadableColour::contrast;
    const QColor background = palette().color(QPalette::Window);
    const QColor average = ReadableColour::on(averageColour_, background);
    setTextColour(averageLabel_, average);
    setTextColour(failingMark_, average);
    // Clear Form stays red; its caption is black or white, whichever reads on it, the red made lighter or
    // darker only if neither does.
    QColor face = ClearFormRed;
    const QColor caption =
        contrast(Qt::black, face) >= contrast(Qt::white, face) ? QColor(Qt::black) : QColor(Qt::white);
    face = ReadableColour::on(face, caption);
    QPalette red = clearButton_->palette();
    red.setColor(QPalette::Button, face);
    red.setColor(QPalette::ButtonText, caption);
    // The Print button is a child of this one and has no palette of its own here, so it inherits
    // these colours.
    clearButton_->setPalette(red);
}

// applyColours() sets palettes on child widgets only. Their change events go to those children and
// not to this screen, so the call does not come back here.
void GradeReportScreen::changeEvent(QEvent* event) {
    ChildScreen::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
}

void GradeReportScreen::load() {
    move(0, 0);
}

// Whatever is switched off here must be switched on again in unload(), or the main window would
// stay without those commands after the report closes.
void GradeReportScreen::activate() {
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::GradeEntry, false);
    for (auto command : {WindowHost::Command::Save, WindowHost::Command::SaveAs, WindowHost::Command::Backup})
        host().setCommandEnabled(command, false);
    host().setBusy(false);

    const Gradebook& book = session().book();
    studentList_->clear();
    // A name's position in the list is the student's number in the gradebook: showAverage() takes
    // it as the index into the averages. Sorting or filtering the list would show the wrong
    // student's average.
    for (int s = 0; s < book.studentCount; ++s)
        studentList_->addItem(book.studentNames.value(s));
    studentList_->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated, so the first student's average has to be asked
    // for here.
    showAverage(0);
    dateLabel_->setText(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    tag.clear();
    refreshProfile();
    // The accessible name includes the date itself, so it can be made only after the label's text
    // is set.
    dateLabel_->setAccessibleName(QStringLiteral("Date ") + dateLabel_->text());
    schoolBox_->setFocus(Qt::OtherFocusReason); // the first control
}

// Mirrors activate(): the list of commands in both places must stay the same.
void GradeReportScreen::unload() {
    host().gradeTabs().setCaptionEnabled(GradeTabStrip::GradeEntry, true);
    for (auto command : {WindowHost::Command::Save, WindowHost::Command::SaveAs, WindowHost::Command::Backup})
        host().setCommandEnabled(command, true);
}

// Runs at each activation and whenever the session reports a new profile. Setting a text that a
// box already holds emits no textChanged, so refreshing an unchanged profile stores nothing.
void GradeReportScreen::refreshProfile() {
    // Copies taken before the first box is set: each box's change stores its text back into the profile.
    const Session& s = session();
    const QString school = s.school, teacher = s.teacher, grade = s.gradeLevel, subject = s.subject;
    schoolBox_->setText(school);
    teacherBox_->setText(teacher);
    gradeBox_->setText(grade);
    subjectBox_->setText(subject);
}

void GradeReportScreen::setNormalTabLooks() {
    host().gradeTabs().setSelected(GradeTabStrip::GradeReport, false);
    host().gradeTabs().setSelected(GradeTabStrip::EditGrid, true);
}

// showAverage() only reads the stored averages, so they are computed first. With an empty list the
// current index is -1, which showAverage() accepts.
void GradeReportScreen::followAverages() {
    session().classDocument().computeAverages(session().averageStyle);
    showAverage(studentList_->currentIndex());
}

// A student number outside the stored averages, such as -1 for an empty list, gives an empty cell
// instead of reading past the end.
void GradeReportScreen::showAverage(int student) {
    const Gradebook& book = session().book();
    const ValueCell average = student >= 0 && student < static_cast<int>(book.averages.size())
                                  ? book.averages[student]
                                  : ValueCell();
    // A top mark never counts as failing, whatever the limit, so the red colour and the mark
    // cannot appear with it.
    const bool failing = isFailing(average, session().failLimit) && !isTopMark(average);
    averageColour_ = Navy;
    if (failing)
        averageColour_ = FailingRed;
    if (isTopMark(average))
        averageColour_ = TopGreen;
    // Has to follow the choice above, because it paints the label and the mark from
    // averageColour_.
    applyColours();
    // form() reads the average back from this label, so the report carries exactly the text shown
    // here.
    averageLabel_->setText(average.display());
    const QString failingNote =
        failing ? QStringLiteral("below the failing limit of %1").arg(session().failLimit.display())
                : QString();
    failingMark_->setVisible(failing);
    failingMark_->setToolTip(failingNote);
    failingMark_->setAccessibleDescription(failingNote);
    // The stored averages are made in the session's style, and so is the breakdown: it ends on this average.
    breakdownPanel_->showStudent(book, student, session().averageStyle);
    // wholeText() is read after showStudent() has filled the panel; asked for earlier, it would
    // still describe the student shown before. A failing average puts its note on a line above the
    // breakdown.
    averageLabel_->setToolTip(failing ? failingNote + u'\n' + breakdownPanel_->wholeText()
                                      : breakdownPanel_->wholeText());
    // Setting them tells a screen reader: it hears the new average, and whether it fails, as it comes.
    averageLabel_->setAccessibleName(QStringLiteral("Average ") + average.display());
    averageLabel_->setAccessibleDescription(failingNote);
}

// Moving the focus to Next lets the user go on through the class by pressing the space bar again
// and again.
void GradeReportScreen::chooseStudent(int position) {
    showAverage(position);
    nextButton_->setFocus();
}

void GradeReportScreen::nextStudent() {
    if (studentList_->count() == 0)
        return;
    // Wraps from the last student to the first: with three students, index 2 gives (2 + 1) % 3 =
    // 0. The test above keeps an empty list from dividing by zero.
    const int next = (studentList_->currentIndex() + 1) % studentList_->count();
    studentList_->setCurrentIndex(next);
    // Called directly because setCurrentIndex() does not emit activated.
    chooseStudent(next);
}

// Runs after the click has changed the box. Each case looks at one other copy and, if that is off
// too, turns on the third. With Parent alone chosen, unchecking it finds Teacher off and turns
// Office on. A box that was just checked matches no case.
void GradeReportScreen::copyClicked(QCheckBox* clicked) {
    // At least one of the parent, teacher and office copies stays chosen.
    if (clicked == parentCopy_ && !parentCopy_->isChecked() && !teacherCopy_->isChecked())
        officeCopy_->setChecked(true);
    else if (clicked == teacherCopy_ && !teacherCopy_->isChecked() && !officeCopy_->isChecked())
        parentCopy_->setChecked(true);
    else if (clicked == officeCopy_ && !officeCopy_->isChecked() && !parentCopy_->isChecked())
        teacherCopy_->setChecked(true);
}

// The limit is only a proposal: the user may overwrite it, and form() takes whatever text the box
// then holds.
void GradeReportScreen::failingClicked() {
    belowBox_->setText(failingBox_->isChecked() ? session().failLimit.display() : QString());
}

// A checked box leads on to the absences to be typed in; an unchecked one has nothing to fill in,
// so the focus goes to Next.
void GradeReportScreen::attendanceClicked() {
    if (attendanceBox_->isChecked())
        absencesBox_->setFocus();
    else
        nextButton_->setFocus();
}

void GradeReportScreen::showConduct(bool shown) {
    // Both frames are switched before the focus moves, as the button that is to receive it must be
    // visible. Hiding the conduct frame keeps its chosen option, and form() still reads it.
    academicFrame_->setVisible(!shown);
    conductFrame_->setVisible(shown);
    (shown ? backButton_ : conductButton_)->setFocus();
}

void GradeReportScreen::clearConduct() {
    // Radio buttons of one group cannot all be unchecked while the group is exclusive.
    for (QRadioButton* option : conductOptions_) {
        // Exclusivity is lifted for one option at a time and put back at once, so the group again
        // allows a single choice afterwards. With nothing checked, form() reports NoConduct.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

// Empties what was entered for a student. The profile, the chosen student and the copies stay as
// they are.
void GradeReportScreen::clearForm() {
    failingBox_->setChecked(false);
    failingClicked();
    belowBox_->clear();
    incompleteBox_->setChecked(false);
    clearConduct();
    // setChecked() emits no clicked, so the handler is called by hand. It moves the focus to Next,
    // and that happens only if attendance was checked.
    if (attendanceBox_->isChecked()) {
        attendanceBox_->setChecked(false);
        attendanceClicked();
    }
    absencesBox_->clear();
    tardiesBox_->clear();
    for (QCheckBox* box : areaBoxes_)
        box->setChecked(false);
    for (QCheckBox* box : recommendationBoxes_)
        box->setChecked(false);
    // Leaves the box empty and does not bring back the starting text, so commentUntouched() is
    // false from then on.
    commentBox_->clear();
}

// Both tests are needed: a user who deletes the starting text and types the same word has changed
// the document, and that comment counts as their own.
bool GradeReportScreen::commentUntouched() const {
    return !commentBox_->document()->isModified() && commentBox_->toPlainText() == InitialComment;
}

// Focus events are acted on and then passed to the base class, so the box still handles them
// itself; only held mouse events are swallowed.
bool GradeReportScreen::eventFilter(QObject* watched, QEvent* event) {
    // Entering the comment selects it from the caret on. While it still holds the untouched "comments",
    // entering it selects the whole text, however the box is entered, so that typing replaces it.
    if (watched == commentBox_ && event->type() == QEvent::FocusIn) {
        QTextCursor cursor = commentBox_->textCursor();
        if (commentUntouched()) {
            cursor.setPosition(0);
            // The press that gave the focus would put the caret where it landed; it is held back.
            commentPressHeld_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        }
        // Extends the selection from the cursor's place to the end. In an edited text "comments"
        // with the caret at 3 this selects "ments"; after setPosition(0) it selects all of it.
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        commentBox_->setTextCursor(cursor);
    } else if (watched == commentBox_ && event->type() == QEvent::FocusOut) {
        // If the focus goes before the button is released, the hold must end here, or the next
        // click in the box would be swallowed.
        commentPressHeld_ = false;
    } else if (watched == commentBox_->viewport() && commentPressHeld_) {
        // The hold lasts for a single press: moves and double clicks are kept from the box until
        // the release, which is swallowed as well. The next click then places the caret as usual.
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            commentPressHeld_ = false;
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            break;
        }
    }
    return ChildScreen::eventFilter(watched, event);
}

// Takes a snapshot: a printout works on this copy and is not touched by later changes to the
// controls. Neither the controls nor the session is changed.
GradeReportForm GradeReportScreen::form() const {
    const Session& s = session();
    GradeReportForm f;
    f.school = s.school;
    f.teacher = s.teacher;
    f.gradeLevel = s.gradeLevel;
    f.subject = s.subject;
    f.studentName = studentList_->currentText();
    f.average = averageLabel_->text();
    f.parentCopy = parentCopy_->isChecked();
    f.teacherCopy = teacherCopy_->isChecked();
    f.officeCopy = officeCopy_->isChecked();
    f.studentCopy = studentCopy_->isChecked();
    f.failingAverage = failingBox_->isChecked();
    f.below = belowBox_->text();
    f.incompleteGrade = incompleteBox_->isChecked();
    // Stays in place when no option is checked; otherwise the loop puts the checked option's index
    // over it.
    f.conduct = GradeReportForm::NoConduct;
    for (int i = 0; i < GradeReportForm::ConductCount; ++i)
        if (conductOptions_[i]->isChecked())
            f.conduct = i;
    f.attendance = attendanceBox_->isChecked();
    f.absences = absencesBox_->text();
    f.tardies = tardiesBox_->text();
    for (int i = 0; i < GradeReportForm::AreaCount; ++i)
        f.areas[i] = areaBoxes_[i]->isChecked();
    for (int i = 0; i < GradeReportForm::RecommendationCount; ++i)
        f.recommendations[i] = recommendationBoxes_[i]->isChecked();
    f.comment = commentBox_->toPlainText();
    // The comment goes out both whole and as the lines textBoxLine() takes from the box. An empty
    // comment gives an empty list, without asking the box for its line count.
    f.commentLines.clear();
    if (!f.comment.isEmpty())
        for (int n = 0; n < textBoxLineCount(commentBox_); ++n)
            f.commentLines << textBoxLine(commentBox_, n);
    return f;
}

void GradeReportScreen::closeScreen() {
    setNormalTabLooks();
    host().screens().close(this);
}

void GradeReportScreen::preview() {
    // The preview shows what Print would put out, without filling the form's empty boxes.
    const GradeReportPrintout printout{form(), QDate::currentDate()};
    const auto draw = [&printout](Printer& printer, QString& error) {
        GradeReportFills fills;
        const bool printed = printout.print(printer, fills);
        // print() answers only yes or no, so the reason is fetched from the printer and handed to
        // the preview.
        error = printer.error();
        return printed;
    };
    // Print there is the main window's Print: the printer question comes first.
    if (PrintPreviewWindow::run(context(), draw) == PrintPreviewWindow::PrintChosen &&
        Messages::printerOn(host().dialogParent()))
        print();
}

// The printout hands back texts for the below, absences and tardies boxes in fills. They are
// written into the form whether or not the printing succeeded.
void GradeReportScreen::print() {
    host().setBusy(true);
    GradeReportPrintout printout{form(), QDate::currentDate()};
    GradeReportFills fills;
    Printer& printer = context().printer;
    const bool printed = printout.print(printer, fills);
    belowBox_->setText(fills.below);
    absencesBox_->setText(fills.absences);
    tardiesBox_->setText(fills.tardies);
    // The busy state ends before the message can appear, so the user does not have to answer a
    // message box while the program still shows itself as busy.
    host().setBusy(false);
    if (!printed)
        Messages::fileError(host().dialogParent(), Messages::PrintFailed, printer.error());
}
