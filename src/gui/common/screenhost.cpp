#include "gui/common/screenhost.h"

#include "gui/common/childscreen.h"
#include "gui/platform/windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>

ScreenHost::ScreenHost(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("ScreenHost"));
    setFrameShape(QFrame::NoFrame);
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("ScreenCanvas"));
    canvas_->setAutoFillBackground(true);
    setWidget(canvas_);
    setWidgetResizable(true);
    // The area itself is no stop for Tab; a control that takes the focus is scrolled into view.
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !canvas_->isAncestorOf(now))
            return;
        if (!now->isVisible()) {
            // A control of a hidden screen never keeps the focus: the active screen takes it.
            if (ChildScreen* top = active(); top && top->isVisible())
                if (QWidget* first = top->firstControl(); first && first != now)
                    first->setFocus(Qt::OtherFocusReason);
            return;
        }
        ensureWidgetVisible(now, 0, 0);
    });
}

ChildScreen* ScreenHost::active() const {
    for (auto it = stack_.crbegin(); it != stack_.crend(); ++it)
        if (*it)
            return it->data();
    return nullptr;
}

void ScreenHost::show(ChildScreen* screen) {
    if (!screen)
        return;
    ChildScreen* covered = active();
    const bool wasActive = covered == screen;
    const bool isNew = !stack_.contains(screen);
    if (covered && !wasActive) {
        QWidget* focus = window()->focusWidget();
        covered->coveredFocus_ = focus && covered->isAncestorOf(focus) ? focus : nullptr;
    }
    stack_.removeAll(screen);
    stack_.append(screen);
    if (isNew) {
        screen->setParent(canvas_);
        screen->setWindowFlags(Qt::Widget);
        screen->move(0, 0);
        screen->installEventFilter(this);
        screen->load();
    }
    arrange();
    if (!wasActive)
        activateAndFocus(screen);
    fitWindow();
}

void ScreenHost::close(ChildScreen* screen) {
    if (!screen || !stack_.contains(screen))
        return;
    const bool wasActive = active() == screen;
    stack_.removeAll(screen);
    screen->removeEventFilter(this);
    screen->unload();
    screen->hide();
    screen->deleteLater();
    screen->setParent(nullptr);
    if (wasActive && !closingAll_)
        activateTop();
}

void ScreenHost::closeActive() {
    close(active());
}

void ScreenHost::closeAll() {
    closingAll_ = true;
    while (ChildScreen* top = active())
        close(top);
    stack_.clear();
    closingAll_ = false;
    arrange();
}

void ScreenHost::activateTop() {
    arrange();
    if (ChildScreen* top = active()) {
        activateAndFocus(top);
        fitWindow();
    }
}

void ScreenHost::activateAndFocus(ChildScreen* screen) {
    QWidget* frame = window();
    QWidget* before = frame->focusWidget();
    screen->activate();
    QWidget* now = frame->focusWidget();
    if (active() != screen || (now && now != before && screen->isAncestorOf(now) && now->isVisible()))
        return; // closed again at once, or the screen chose its own control
    QWidget* target = screen->coveredFocus_;
    screen->coveredFocus_ = nullptr;
    if (!target || !screen->isAncestorOf(target) || !target->isVisibleTo(screen) || !target->isEnabled() ||
        (target->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        target = screen->firstControl();
    if (!target && now && !now->isVisible())
        target = screen; // nothing to type into, but no hidden control keeps the keys either
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void ScreenHost::arrange() {
    ChildScreen* top = active();
    for (const auto& s : stack_)
        if (s && s != top)
            s->hide();
    if (top) {
        top->show();
        top->raise();
    }
    canvas_->setMinimumSize(top ? top->size() : QSize(0, 0));
}

void ScreenHost::fitWindow() {
    const ChildScreen* top = active();
    QWidget* frame = window();
    if (!top || frame == this || !frame->isVisible())
        return;
    // Layouts still waiting to run (a tab strip just shown above the area) run first, so that the area's
    // size is the one the teacher will see.
    QList<QWidget*> outer;
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        outer.prepend(w);
    for (QWidget* w : outer)
        if (QLayout* layout = w->layout())
            layout->activate();
    // The room the area has without scroll bars; what the screen needs beyond it, the window grows by.
    const QSize need = top->size();
    const QSize missing = (need - maximumViewportSize()).expandedTo(QSize(0, 0));
    if (missing.isNull())
        return;
    WindowPlacement::resizeWithin(frame, frame->size() + missing);
    // Where the screen's available area stopped the growth, the area scrolls that way, and the scroll bar
    // takes room across: the window grows by that too, as far as it can.
    const QSize room = maximumViewportSize();
    QSize across;
    if (need.height() > room.height())
        across.rwidth() = need.width() + verticalScrollBar()->sizeHint().width() - room.width();
    if (need.width() > room.width())
        across.rheight() = need.height() + horizontalScrollBar()->sizeHint().height() - room.height();
    across = across.expandedTo(QSize(0, 0));
    if (!across.isNull())
        WindowPlacement::resizeWithin(frame, frame->size() + across);
}

bool ScreenHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == active()) {
        canvas_->setMinimumSize(active()->size());
        fitWindow();
    }
    return QScrollArea::eventFilter(watched, event);
}
