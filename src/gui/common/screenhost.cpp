#include "gui/common/screenhost.h"

#include "gui/common/childscreen.h"

ScreenHost::ScreenHost(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScreenHost"));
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
    const bool wasActive = active() == screen;
    const bool isNew = !stack_.contains(screen);
    stack_.removeAll(screen);
    stack_.append(screen);
    if (isNew) {
        screen->setParent(this);
        screen->setWindowFlags(Qt::Widget);
        screen->move(0, 0);
        screen->load();
    }
    screen->show();
    screen->raise();
    if (!wasActive)
        screen->activate();
}

void ScreenHost::close(ChildScreen* screen) {
    if (!screen || !stack_.contains(screen))
        return;
    const bool wasActive = active() == screen;
    stack_.removeAll(screen);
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
}

void ScreenHost::activateTop() {
    if (ChildScreen* top = active()) {
        top->show();
        top->raise();
        top->activate();
    }
}

void ScreenHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}
