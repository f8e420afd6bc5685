/*
 * Asks whether to print the whole week or the shown day, and for the matching date, then sends the
 * choice out as printRequested. The shown day, today's date and the preview come through the
 * Sources callbacks. A click on an option proposes a date; Print and Preview both pass
 * checkedRequest, which accepts only a date on the weekday that neededDay gives. A preview that
 * returns true goes on to print.
 */
#include "gui/lessons/lessonprintdialog.h"

#include "core/lessons/lessondate.h"
#include "gui/platform/messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>
#include <utility>

namespace {
const QString WeekLabel = QStringLiteral("Week of : (Monday)");
}

LessonPrintDialog::LessonPrintDialog(QWidget* parent, Sources sources)
    : QDialog(parent), sources_(std::move(sources)) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Print"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame = new QGroupBox(QStringLiteral("Options"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(16, 12, 150, 84);
    auto* column = new QVBoxLayout(frame);
    weekOption_ = new QRadioButton(QStringLiteral("Full Week"), frame);
    weekOption_->setObjectName(QStringLiteral("optweek"));
    weekOption_->setChecked(true);
    dayOption_ = new QRadioButton(QStringLiteral("Current Day"), frame);
    dayOption_->setObjectName(QStringLiteral("optday"));
    column->addWidget(weekOption_);
    column->addWidget(dayOption_);

    dateLabel_ = new QLabel(WeekLabel, this);
    dateLabel_->setObjectName(QStringLiteral("Label1"));
    dateLabel_->setAlignment(Qt::AlignCenter);
    dateLabel_->setGeometry(180, 16, 170, 20);

    dateBox_ = new QLineEdit(this);
    dateBox_->setObjectName(QStringLiteral("Text1"));
    dateBox_->setMaxLength(10);
    dateBox_->setAlignment(Qt::AlignCenter);
    QFont bold = dateBox_->font();
    bold.setBold(true);
    dateBox_->setFont(bold);
    dateBox_->setGeometry(205, 40, 120, 26);
    // With the label at "&Monday's Date :", the buddy makes Alt+M go to the date box; WeekLabel
    // has no access key.
    dateLabel_->setBuddy(dateBox_);
    dateBox_->setAccessibleDescription(QStringLiteral("mm/dd/yyyy"));

    auto* form = new QLabel(QStringLiteral("mm/dd/yyyy"), this);
    form->setObjectName(QStringLiteral("Label2"));
    form->setAlignment(Qt::AlignCenter);
    form->setGeometry(205, 68, 120, 18);

    printButton_ = new QPushButton(QStringLiteral("&Print"), this);
    printButton_->setObjectName(QStringLiteral("Command1"));
    printButton_->setGeometry(180, 104, 84, 28);
    printButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    cancelButton_->setGeometry(272, 104, 84, 28);
    previewButton_ = new QPushButton(QStringLiteral("Pre&view"), this);
    previewButton_->setObjectName(QStringLiteral("cmdpreview"));
    previewButton_->setGeometry(16, 104, 84, 28);
    // Tab follows the layout: the options, the date, then the buttons from the left.
    QWidget::setTabOrder(dateBox_, previewButton_);
    QWidget::setTabOrder(previewButton_, printButton_);
    QWidget::setTabOrder(printButton_, cancelButton_);

    // Each option proposes its day in the week of the date in the box (this week when it holds none).
    const auto proposeForOption = [this] {
        // today is called even when the box holds a readable date, so that source must be set.
        propose(LessonDate::parse(dateBox_->text()).value_or(sources_.today()));
    };
    // clicked, unlike toggled, is not emitted by setChecked, so showEvent has to set the label and
    // date itself.
    connect(weekOption_, &QRadioButton::clicked, this, [this, proposeForOption] {
        dateLabel_->setText(WeekLabel);
        proposeForOption();
    });
    connect(dayOption_, &QRadioButton::clicked, this, [this, proposeForOption] {
        // The day's access-key mark shows as an underlined letter.
        dateLabel_->setText(sources_.shownDayName() + QStringLiteral("'s Date :"));
        proposeForOption();
    });
    connect(printButton_, &QPushButton::clicked, this, &LessonPrintDialog::print);
    connect(cancelButton_, &QPushButton::clicked, this, &LessonPrintDialog::reject);
    connect(previewButton_, &QPushButton::clicked, this, &LessonPrintDialog::preview);

    // The controls are placed by hand: Cancel ends at 272 + 84 = 356 across and 104 + 28 = 132
    // down, which leaves 16 pixels on both sides.
    setFixedSize(372, 148);
}

int LessonPrintDialog::neededDay() const {
    return weekOption_->isChecked() ? 0 : sources_.shownDay();
}

// With a Wednesday the 10th as date, Full Week (day 0) puts Monday the 8th in the box, and Current
// Day on the Thursday tab (day 3) puts the 11th.
void LessonPrintDialog::propose(QDate date) {
    dateBox_->setText(LessonDate::shortDate(LessonDate::dayInWeekOf(date, neededDay())));
}

void LessonPrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // shown again after being minimised: what the teacher typed stays
    dateLabel_->setText(WeekLabel);
    weekOption_->setChecked(true);
    propose(sources_.today());
    weekOption_->setFocus(Qt::ActiveWindowFocusReason); // the first control
}

// Cancel, Escape and the window's close button all come through here, so they end in unload as
// printing does.
void LessonPrintDialog::reject() {
    unload();
}

// Hidden at once, so openWindow no longer finds it, but deleted later, because the call can come
// from a click on one of its own buttons.
void LessonPrintDialog::unload() {
    hide();
    deleteLater();
}

std::optional<LessonPrintRequest> LessonPrintDialog::checkedRequest() {
    const std::optional<QDate> date = LessonDate::parse(dateBox_->text());
    // An unreadable date is replaced by a proposal without a message, and the user has to press
    // the button again.
    if (!date) {
        propose(sources_.today());
        dateBox_->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    // Asked anew at each press, since the user can change the editor's tab while the dialog is up.
    // A Monday date proposed earlier is refused once Tuesday (day 1) is shown and Current Day is
    // chosen.
    const int day = neededDay();
    if (!LessonDate::fallsOn(*date, day)) {
        Messages::ask(this, LessonDate::wrongWeekdayMessage(*date, day), windowTitle(), QMessageBox::Ok,
                      QMessageBox::Warning, QMessageBox::Ok);
        dateBox_->selectAll();
        dateBox_->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    LessonPrintRequest request;
    request.date = dateBox_->text();
    request.choice = weekOption_->isChecked() ? LessonPrintout::FullWeek : LessonPrintout::CurrentDay;
    return request;
}

void LessonPrintDialog::print() {
    const std::optional<LessonPrintRequest> request = checkedRequest();
    if (!request)
        return;
    // The dialog is off the screen before the printing starts, yet still exists for the emit, as
    // deleteLater waits for the event loop.
    unload();
    emit printRequested(*request);
}

void LessonPrintDialog::preview() {
    const std::optional<LessonPrintRequest> request = checkedRequest();
    // print checks the box again, so the request it sends is built from what the box holds after
    // the preview.
    if (request && sources_.preview && sources_.preview(*request))
        print();
}
