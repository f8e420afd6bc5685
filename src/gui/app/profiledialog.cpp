#include "gui/app/profiledialog.h"

#include "core/session/session.h"
#include "gui/common/charsetfilter.h"
#include "gui/common/elidedlineedit.h"
#include "gui/common/readablecolour.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

constexpr int BoardWidth = 460;
constexpr int BoardHeight = 270;
constexpr int Frame = 14;

// The board's own colours: they do not follow the desktop's palette, so the chalk stays readable on the
// slate (and the boxes' white on black) in a light, dark or high-contrast desktop alike.
const QColor Slate(38, 52, 44);
const QColor Chalk = ReadableColour::on(QColor(245, 245, 238), Slate);
const QColor Wood(120, 78, 40);
const QColor OkBrown(59, 42, 26);

struct Place {
    const char* label;
    const char* spokenName; // what a screen reader calls the box: the painted label's words
    int labelX, y, boxX, boxWidth;
};

// Where each label is written and its box lies: School, Teacher, Grade (right of the teacher), Subject.
const Place Places[4] = {{"School", "School", 40, 92, 120, 300},
                         {"Teacher", "Teacher", 40, 132, 120, 170},
                         {"Grade", "Grade level", 300, 132, 360, 60},
                         {"Subject", "Subject", 40, 172, 120, 300}};

} // namespace

ProfileDialog::ProfileDialog(const ScreenContext& context)
    : QWidget(context.host.dialogParent(), Qt::Dialog | Qt::FramelessWindowHint), context_(context) {
    setObjectName(QStringLiteral("form7"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowHost::AppTitle);
    setFixedSize(BoardWidth, BoardHeight);
    setAccessibleDescription(
        QStringLiteral("Your school, name, grade level and subject. Ok or Esc closes the board."));

    Session& s = context_.session;
    QString* fields[4] = {&s.school, &s.teacher, &s.gradeLevel, &s.subject};
    for (int i = 0; i < 4; ++i) {
        boxes_[i] = makeBox(QStringLiteral("Text%1").arg(i + 1), fields[i]);
        boxes_[i]->setGeometry(Places[i].boxX, Places[i].y - 2, Places[i].boxWidth, 24);
        // The labels are painted on the board, not widgets, so each box carries its label's words itself.
        boxes_[i]->setAccessibleName(QString::fromLatin1(Places[i].spokenName));
    }

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(BoardWidth - Frame - 100, BoardHeight - Frame - 42, 80, 28);
    okButton_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %2;"
                                            " border-radius: 3px; font-weight: bold; }"
                                            "QPushButton:focus { border: 2px solid #ffffff; }")
                                 .arg(OkBrown.name(), ReadableColour::on(Chalk, OkBrown).name()));
    connect(okButton_, &QPushButton::clicked, this, &ProfileDialog::accept);

    // Centre the board over the main window.
    const QRect host = context.host.dialogParent()->frameGeometry();
    move(host.center() - QPoint(BoardWidth / 2, BoardHeight / 2));
}

QLineEdit* ProfileDialog::makeBox(const QString& name, QString* field) {
    auto* box = new ElidedLineEdit(this);
    box->setObjectName(name);
    box->setFrame(false);
    // White on black whatever the desktop's palette, selected text in the reverse; the box with the focus
    // shows a chalk border, so that the keyboard's place is seen.
    box->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; padding-left: 2px;"
                                      " border: 1px solid black; selection-background-color: %1;"
                                      " selection-color: black; }"
                                      "QLineEdit:focus { border-color: %1; }")
                           .arg(Chalk.name()));
    CharsetFilter::installLengthLimit(box, context_.host);
    // Every keystroke becomes the profile at once: there is no Cancel.
    connect(box, &QLineEdit::textChanged, this, [field](const QString& text) { *field = text; });
    connect(box, &QLineEdit::returnPressed, this, [this] { okButton_->click(); });
    return box;
}

QLineEdit* ProfileDialog::box(int n) const {
    return n >= 1 && n <= 4 ? boxes_[n - 1] : nullptr;
}

void ProfileDialog::activate() {
    const Session& s = context_.session;
    const QString values[4] = {s.school, s.teacher, s.gradeLevel, s.subject};
    for (int i = 0; i < 4; ++i)
        if (boxes_[i]->text() != values[i])
            boxes_[i]->setText(values[i]);
}

void ProfileDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activate();
    // The board opens on the first box still to fill in (the first box when none is empty); coming back to
    // it later keeps the place.
    QLineEdit* target = boxes_[0];
    for (QLineEdit* box : boxes_)
        if (box->text().isEmpty()) {
            target = box;
            break;
        }
    target->setFocus(Qt::OtherFocusReason);
}

bool ProfileDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QWidget::event(event);
}

void ProfileDialog::keyPressEvent(QKeyEvent* event) {
    // Without a title bar the board is closed from the keyboard with Esc as with Ok.
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProfileDialog::accept() {
    hide();
    // The Grade Report screen shows the profile too.
    context_.session.announceProfileChanged();
    close();
}

void ProfileDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The wooden frame and the dark slate of the board.
    p.fillRect(rect(), Wood);
    p.setPen(QColor(70, 44, 20));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect slate = rect().adjusted(Frame, Frame, -Frame, -Frame);
    p.fillRect(slate, Slate);

    // A few faint smudges of old chalk, the same on every showing.
    QRandomGenerator smudges(7);
    for (int i = 0; i < 40; ++i) {
        p.setPen(QColor(255, 255, 255, 10 + smudges.bounded(14)));
        const int x = slate.left() + smudges.bounded(slate.width() - 40);
        const int y = slate.top() + smudges.bounded(slate.height() - 8);
        p.drawLine(x, y, x + 10 + smudges.bounded(30), y + smudges.bounded(5) - 2);
    }

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPointSize(24);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(Chalk);
    p.drawText(QRect(slate.left(), slate.top() + 8, slate.width(), 48), Qt::AlignCenter,
               WindowHost::AppTitle);

    QFont labels(QStringLiteral("Liberation Sans"));
    labels.setPointSize(11);
    labels.setBold(true);
    p.setFont(labels);
    for (const Place& place : Places)
        p.drawText(QRect(place.labelX, place.y - 2, 80, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(place.label));

    // The chalk tray along the bottom.
    p.fillRect(QRect(slate.left(), slate.bottom() - 6, slate.width(), 6), QColor(90, 60, 30));
    p.fillRect(QRect(slate.left() + 30, slate.bottom() - 10, 26, 5), Chalk);
}
