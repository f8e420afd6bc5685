#include "gui/lessons/lessoneditorscreen.h"

#include "core/printing/twips.h"
#include "core/records/documentname.h"
#include "core/session/session.h"
#include "gui/common/elidedbutton.h"
#include "gui/common/elision.h"
#include "gui/common/screenhost.h"
#include "gui/common/windowhost.h"
#include "gui/lessons/lessoncommands.h"
#include "gui/lessons/plantextbox.h"
#include "gui/lessons/printlessonplan.h"
#include "gui/platform/messages.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Sizes in twips.
constexpr int Margin = 120;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 510;
constexpr int RowSpacing = 720;
constexpr int BoxWidth = 7335;
constexpr int BoxHeight = 510;
constexpr int ExpandedHeight = 720;
constexpr int PageWidth = Margin + BoxWidth + Margin;
constexpr int PageHeight = Margin + 6 * RowSpacing + ExpandedHeight + Margin;

const char* const DayCaptions[LessonPlan::DayCount] = {"&Monday", "&Tuesday", "&Wednesday", "T&hursday",
                                                       "&Friday"};

int px(int twips) {
    return Twips::toPixels(twips);
}

// The box face. Its width and this face decide where the lines wrap, and the printout follows those
// lines, so the face is a fixed one that every machine here has: 11 pixels is 8.25 points at 96 dpi.
QFont boxFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

LessonEditorScreen::LessonEditorScreen(const ScreenContext& context) : ChildScreen(context) {
    setObjectName(QStringLiteral("form2"));

    clearButton_ = new QPushButton(QStringLiteral("&Clear"), this);
    clearButton_->setObjectName(QStringLiteral("Command2"));
    clearButton_->setGeometry(px(Margin), px(Margin), px(ButtonWidth), px(435));
    connect(clearButton_, &QPushButton::clicked, this, &LessonEditorScreen::clearWeek);

    dayTabs_ = new QTabWidget(this);
    dayTabs_->setObjectName(QStringLiteral("SSTab1"));
    for (int day = 0; day < LessonPlan::DayCount; ++day)
        buildDayPage(day);
    // The strip is as large as a day page, its tabs and the frame around the page.
    const int frame = dayTabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, dayTabs_);
    dayTabs_->setGeometry(px(Margin + ButtonWidth + Margin), px(Margin), pageWidth() + 2 * frame,
                          dayTabs_->tabBar()->sizeHint().height() + px(PageHeight) + 2 * frame);

    // The print trigger lies hidden behind the first period button.
    printButton_ = new QPushButton(QStringLiteral("Print"), this);
    printButton_->setObjectName(QStringLiteral("Command1"));
    printButton_->resize(px(375), px(255));
    Elision::shrinkFontToFit(printButton_);
    printButton_->setFocusPolicy(Qt::NoFocus); // pressed by the Print dialog, never reached by Tab
    connect(printButton_, &QPushButton::clicked, this, &LessonEditorScreen::printPlan);

    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        auto* button = new ElidedButton(this);
        button->setObjectName(QStringLiteral("command_%1").arg(p));
        button->resize(px(ButtonWidth), px(ButtonHeight));
        button->installEventFilter(this);
        // The button reports its release before its click, once it is no longer down, so moving the
        // focus then does not cancel the click.
        connect(button, &QPushButton::released, this, [this, p] {
            if (mousePressedPeriod_ == p)
                periodReleased();
        });
        connect(button, &QPushButton::clicked, this, &LessonEditorScreen::toggleExpanded);
        periodButtons_[p] = button;
    }
    printButton_->lower();
    placePeriodButtons();
    setReadingOrder();

    resize(dayTabs_->geometry().right() + 1 + px(Margin), dayTabs_->geometry().bottom() + 1 + px(Margin));
    connect(dayTabs_, &QTabWidget::currentChanged, this, &LessonEditorScreen::dayShown);
    // What the boxes and period buttons show follows the plan, also through Undo and Redo.
    PlanDocument& document = context.session.planDocument();
    connect(&document, &PlanDocument::planTextChanged, this, &LessonEditorScreen::showPlanText);
    connect(&document, &PlanDocument::periodNamesChanged, this, &LessonEditorScreen::showPeriodNames);
    connect(&document, &PlanDocument::documentReset, this, [this] {
        showPeriodNames();
        fillFromPlan();
    });
    // A click on the day already shown still takes the user to its first period.
    connect(dayTabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int day) {
        if (day == dayTabs_->currentIndex())
            dayShown(day);
    });
}

// Left to right, top to bottom: Clear and the day tabs, then row by row each period button and its box on
// the day shown (the other days' boxes are hidden and skipped).
void LessonEditorScreen::setReadingOrder() {
    // The strip itself comes right after Clear: it hands its focus to its tab bar, and left behind the
    // boxes it would take the bar's turn before Clear when Tab comes round again.
    QWidget::setTabOrder(clearButton_, dayTabs_);
    QList<QWidget*> order{dayTabs_->tabBar()};
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        order << periodButtons_[p];
        for (int day = 0; day < LessonPlan::DayCount; ++day)
            order << textBoxes_[LessonPlan::textIndex(day, p)];
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void LessonEditorScreen::buildDayPage(int day) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab1_page_%1").arg(day));
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        const int i = LessonPlan::textIndex(day, p);
        auto* box = new PlanTextBox(i, host(), page);
        box->setFont(boxFont());
        // The text keeps the box's width; the scroll bar's room comes on top of it.
        scrollBarWidth_ = box->scrollBarWidth();
        box->setGeometry(px(Margin), px(Margin + p * RowSpacing), px(BoxWidth) + scrollBarWidth_,
                         px(BoxHeight));
        // What the teacher types, pastes or drops goes into the plan; the program's own filling does not.
        connect(box, &PlanTextBox::changedByUser, this, [this, i] { boxChanged(i); });
        connect(box, &PlanTextBox::focusEntered, this, &LessonEditorScreen::boxFocused);
        connect(box, &PlanTextBox::pageKeyReleased, this, &LessonEditorScreen::pageKey);
        textBoxes_[i] = box;
    }
    page->setFixedSize(pageWidth(), px(PageHeight));
    dayTabs_->addTab(page, QString::fromLatin1(DayCaptions[day]));
}

int LessonEditorScreen::pageWidth() const {
    return px(PageWidth) + scrollBarWidth_;
}

// Each period button lies level with the box of its period on the shown page.
void LessonEditorScreen::placePeriodButtons() {
    const QPoint pageOrigin = dayTabs_->currentWidget()->mapTo(this, QPoint(0, 0));
    for (int p = 0; p < LessonPlan::PeriodCount; ++p)
        periodButtons_[p]->move(px(Margin), pageOrigin.y() + px(Margin + p * RowSpacing));
    printButton_->move(periodButtons_[0]->pos() + QPoint(px(60), px(120)));
}

PlanTextBox* LessonEditorScreen::textBox(int index) const {
    return index >= 0 && index < LessonPlan::TextCount ? textBoxes_[index] : nullptr;
}

QPushButton* LessonEditorScreen::periodButton(int p) const {
    return p >= 0 && p < LessonPlan::PeriodCount ? periodButtons_[p] : nullptr;
}

QString LessonEditorScreen::periodCaption(int p) const {
    QPushButton* button = periodButton(p);
    return button ? button->text().replace(QStringLiteral("&&"), QStringLiteral("&")) : QString();
}

int LessonEditorScreen::shownDay() const {
    return dayTabs_->currentIndex();
}

QString LessonEditorScreen::currentDayName() const {
    return dayTabs_->tabText(shownDay());
}

bool LessonEditorScreen::isExpanded(int index) const {
    return textBox(index) && textBoxes_[index]->height() == px(ExpandedHeight);
}

void LessonEditorScreen::load() {
    showPeriodNames();
    expandedTextIndex_ = -1;
    boldPeriodIndex_ = 0;
    {
        const QSignalBlocker block(dayTabs_);
        dayTabs_->setCurrentIndex(0);
    }
    for (int p = 0; p < LessonPlan::PeriodCount; ++p)
        setPeriodBold(p, p == 0);
}

void LessonEditorScreen::activate() {
    if (!focusedOnce_) {
        focusedOnce_ = true;
        textBoxes_[0]->setFocus(Qt::OtherFocusReason);
    }
}

void LessonEditorScreen::showEvent(QShowEvent* event) {
    ChildScreen::showEvent(event);
    placePeriodButtons();
}

void LessonEditorScreen::fillFromPlan() {
    const LessonPlan& plan = session().plan();
    for (int i = 0; i < LessonPlan::TextCount; ++i)
        textBoxes_[i]->setPlanText(plan.planTexts.value(i));
}

void LessonEditorScreen::setPeriodBold(int p, bool bold) {
    QFont font = periodButtons_[p]->font();
    font.setBold(bold);
    periodButtons_[p]->setFont(font);
}

void LessonEditorScreen::selectFirstPeriod() {
    for (int p = 1; p < LessonPlan::PeriodCount; ++p)
        setPeriodBold(p, false);
    setPeriodBold(0, true);
    boldPeriodIndex_ = 0;
    textBoxes_[LessonPlan::textIndex(shownDay(), 0)]->setFocus(Qt::OtherFocusReason);
}

// A day picked with the mouse, its access key or Page Up / Page Down.
void LessonEditorScreen::dayShown(int day) {
    if (day < 0)
        return;
    expandedTextIndex_ = -1; // the expanded box of the day left keeps its height
    selectFirstPeriod();
}

void LessonEditorScreen::boxFocused(int index) {
    // Typing in a box the focus has come back to is a new step.
    session().planDocument().endTextRun();
    focusTextIndex_ = static_cast<std::int16_t>(index);
    const int period = index % LessonPlan::PeriodCount;
    setPeriodBold(boldPeriodIndex_, false);
    setPeriodBold(period, true);
    boldPeriodIndex_ = static_cast<std::int16_t>(period);
}

void LessonEditorScreen::boxChanged(int index) {
    storingText_ = true;
    session().planDocument().setPlanText(index, textBoxes_[index]->planText());
    storingText_ = false;
}

// A plan text changed by Undo, Redo or Clear is shown in its box. The box being typed in keeps what it
// shows: a double quote typed there is stored as an apostrophe without moving the cursor.
void LessonEditorScreen::showPlanText(int index) {
    PlanTextBox* box = textBox(index);
    if (!box || storingText_)
        return;
    const QString stored = session().plan().planTexts.value(index);
    if (box->planText().replace(u'"', u'\'') != stored)
        box->setPlanText(stored);
}

void LessonEditorScreen::showPeriodNames() {
    const LessonPlan& plan = session().plan();
    for (int p = 0; p < LessonPlan::PeriodCount; ++p) {
        const QString name = plan.periodNames.value(p);
        periodButtons_[p]->setText(QString(name).replace(u'&', QStringLiteral("&&")));
        // Named in whole, however the caption is cut; each box by its period and its day.
        periodButtons_[p]->setAccessibleName(name);
        for (int day = 0; day < LessonPlan::DayCount; ++day)
            textBoxes_[LessonPlan::textIndex(day, p)]->setAccessibleName(
                QStringLiteral("%1 plan for %2").arg(name, dayName(day)));
    }
}

QString LessonEditorScreen::dayName(int day) {
    return QString::fromLatin1(DayCaptions[day]).remove(u'&');
}

// The day whose tab has key as its access key (Alt and the underlined letter), or -1.
int LessonEditorScreen::dayOfAccessKey(const QKeyEvent* key) const {
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return -1;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    for (int day = 0; day < dayTabs_->count(); ++day)
        if (QKeySequence::mnemonic(dayTabs_->tabText(day)) == pressed)
            return day;
    return -1;
}

// The day tabs' access keys share letters with the main window's menus ("&File", "&Help"); while the
// editor has the focus they pick the day.
bool LessonEditorScreen::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && dayOfAccessKey(static_cast<QKeyEvent*>(event)) >= 0) {
        event->accept();
        return true;
    }
    return ChildScreen::event(event);
}

void LessonEditorScreen::keyPressEvent(QKeyEvent* event) {
    const int day = dayOfAccessKey(event);
    if (day < 0) {
        ChildScreen::keyPressEvent(event);
        return;
    }
    if (day == dayTabs_->currentIndex())
        dayShown(day);
    else
        dayTabs_->setCurrentIndex(day);
    event->accept();
}

void LessonEditorScreen::pageKey(int key) {
    const int day = shownDay();
    if (key == Qt::Key_PageUp && day < LessonPlan::DayCount - 1)
        dayTabs_->setCurrentIndex(day + 1);
    else if (key == Qt::Key_PageDown && day > 0)
        dayTabs_->setCurrentIndex(day - 1);
}

bool LessonEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 0; k < LessonPlan::PeriodCount; ++k) {
        if (watched != periodButtons_[k])
            continue;
        const bool press = event->type() == QEvent::MouseButtonPress;
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (press) {
                periodPressed(k);
            } else if (mousePressedPeriod_ == k &&
                       !periodButtons_[k]->rect().contains(
                           static_cast<QMouseEvent*>(event)->position().toPoint())) {
                // Released off the button: no click follows, but the focus still goes to the box.
                periodReleased();
            }
        }
        break;
    }
    return ChildScreen::eventFilter(watched, event);
}

void LessonEditorScreen::periodPressed(int k) {
    mousePressedPeriod_ = k;
    setPeriodBold(boldPeriodIndex_, false);
    setPeriodBold(k, true);
    boldPeriodIndex_ = static_cast<std::int16_t>(k);
    focusTextIndex_ = static_cast<std::int16_t>(LessonPlan::textIndex(shownDay(), k));
}

void LessonEditorScreen::periodReleased() {
    mousePressedPeriod_ = -1;
    textBoxes_[focusTextIndex_]->setFocus(Qt::MouseFocusReason);
}

void LessonEditorScreen::setExpanded(int index, bool expanded) {
    PlanTextBox* box = textBoxes_[index];
    box->resize(box->width(), px(expanded ? ExpandedHeight : BoxHeight));
    box->verticalScrollBar()->setValue(0); // the text shows from its first line
    if (expanded)
        box->raise(); // over the top of the box below
}

void LessonEditorScreen::toggleExpanded() {
    const int target = focusTextIndex_;
    if (expandedTextIndex_ == target) {
        setExpanded(target, false);
        expandedTextIndex_ = -1;
        return;
    }
    if (expandedTextIndex_ >= 0)
        setExpanded(expandedTextIndex_, false);
    setExpanded(target, true);
    textBoxes_[target]->setFocus(Qt::OtherFocusReason);
    expandedTextIndex_ = static_cast<std::int16_t>(target);
}

void LessonEditorScreen::clearWeek() {
    const auto answer = Messages::ask(
        host().dialogParent(), QStringLiteral("SAVE current file?"), QStringLiteral("Plans"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return;
    // A failed save has reported itself and leaves the week as it is.
    if (answer == QMessageBox::Yes && !LessonCommands(context()).save())
        return;
    // Without a new name the week stays under the old one, so nothing is emptied.
    const QString entry = askNewName();
    if (entry.isEmpty())
        return;
    session().planDocument().clearWeek();                                 // the boxes follow the plan
    session().setNewDocumentName(entry.left(8) + QStringLiteral(".pln")); // its folder: the next Save's
    host().setDocumentCaption();
}

// The name for the emptied week; empty on Cancel or an empty entry. A name that would leave the plan's
// folder is refused and asked for again.
QString LessonEditorScreen::askNewName() {
    QString entry = QStringLiteral("untitled");
    for (;;) {
        entry =
            Messages::inputBox(host().dialogParent(), QStringLiteral("\n\n\n\nFILE NAME (8 characters max.)"),
                               QStringLiteral("new file name"), entry);
        const QString problem = entry.isEmpty() ? QString() : DocumentName::problem(entry);
        if (problem.isEmpty())
            return entry;
        Messages::ask(host().dialogParent(), problem, QStringLiteral("new file name"), QMessageBox::Ok,
                      QMessageBox::Warning, QMessageBox::Ok);
    }
}

void LessonEditorScreen::print(const LessonPrintRequest& request) {
    lastPrintRequest_ = request;
    printPlan();
}

// Prints the week of the last request; also what the hidden print button does.
void LessonEditorScreen::printPlan() {
    printLessonPlan(context(), *this, lastPrintRequest_);
    // The hidden button may have taken the focus; the user goes on in the box last used.
    if (printButton_->hasFocus())
        textBoxes_[focusTextIndex_]->setFocus(Qt::OtherFocusReason);
}

LessonEditorScreen* showLessonEditor(const ScreenContext& context) {
    auto* editor = new LessonEditorScreen(context);
    context.host.screens().show(editor);
    return editor;
}
