#include "gui/lessons/lessonprintdialog.h"

#include "core/lessons/lessondate.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString WeekLabel = QStringLiteral("Week of : (Monday)");
}

LessonPrintDialog::LessonPrintDialog(QWidget* parent, std::function<QString()> shownDayName)
    : QDialog(parent), shownDayName_(std::move(shownDayName)) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Print"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame = new QGroupBox(QStringLiteral("Options"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(16, 12, 150, 84);
    auto* column = new QVBoxLayout(frame);
    optWeek_ = new QRadioButton(QStringLiteral("Full Week"), frame);
    optWeek_->setObjectName(QStringLiteral("optweek"));
    optWeek_->setChecked(true);
    optDay_ = new QRadioButton(QStringLiteral("Current Day"), frame);
    optDay_->setObjectName(QStringLiteral("optday"));
    column->addWidget(optWeek_);
    column->addWidget(optDay_);

    label1_ = new QLabel(WeekLabel, this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(180, 16, 170, 20);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(10);
    text1_->setAlignment(Qt::AlignCenter);
    QFont bold = text1_->font();
    bold.setBold(true);
    text1_->setFont(bold);
    text1_->setGeometry(205, 40, 120, 26);
    label1_->setBuddy(text1_);

    auto* form = new QLabel(QStringLiteral("mm/dd/yyyy"), this);
    form->setObjectName(QStringLiteral("Label2"));
    form->setAlignment(Qt::AlignCenter);
    form->setGeometry(205, 68, 120, 18);

    print_ = new QPushButton(QStringLiteral("&Print"), this);
    print_->setObjectName(QStringLiteral("Command1"));
    print_->setGeometry(180, 104, 84, 28);
    print_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setGeometry(272, 104, 84, 28);

    connect(optWeek_, &QRadioButton::clicked, this, [this] { label1_->setText(WeekLabel); });
    connect(optDay_, &QRadioButton::clicked, this, [this] {
        // The day's access-key mark shows as an underlined letter.
        label1_->setText(shownDayName_() + QStringLiteral("'s Date :"));
    });
    connect(print_, &QPushButton::clicked, this, &LessonPrintDialog::print);
    connect(cancel_, &QPushButton::clicked, this, &LessonPrintDialog::reject);

    setFixedSize(372, 148);
}

QString LessonPrintDialog::today() {
    return LessonDate::shortDate(QDate::currentDate());
}

void LessonPrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    label1_->setText(WeekLabel);
    text1_->setText(today());
    text1_->setFocus(Qt::ActiveWindowFocusReason);
}

void LessonPrintDialog::reject() {
    unload();
}

void LessonPrintDialog::unload() {
    hide();
    deleteLater();
}

void LessonPrintDialog::print() {
    if (!LessonDate::parse(text1_->text())) {
        text1_->setText(today());
        text1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    LessonPrintRequest request;
    request.date = text1_->text();
    request.choice = optWeek_->isChecked() ? LessonPrintout::FullWeek : LessonPrintout::CurrentDay;
    unload();
    emit printRequested(request);
}
