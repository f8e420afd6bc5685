#include "gui/common/screenhost.h"

#include "gui/common/childscreen.h"

ScreenHost::ScreenHost(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScreenHost"));
}

ChildScreen* ScreenHost::Active() const {
    for (auto it = stack_.crbegin(); it != stack_.crend(); ++it)
        if (*it)
            return it->data();
    return nullptr;
}

void ScreenHost::Show(ChildScreen* screen) {
    if (!screen)
        return;
    const bool wasActive = Active() == screen;
    const bool isNew = !stack_.contains(screen);
    stack_.removeAll(screen);
    stack_.append(screen);
    if (isNew) {
        screen->setParent(this);
        screen->setWindowFlags(Qt::Widget);
        screen->move(0, 0);
        screen->Load();
    }
    screen->show();
    screen->raise();
    if (!wasActive)
        screen->Activate();
}

void ScreenHost::Close(ChildScreen* screen) {
    if (!screen || !stack_.contains(screen))
        return;
    const bool wasActive = Active() == screen;
    stack_.removeAll(screen);
    screen->Unload();
    screen->hide();
    screen->deleteLater();
    screen->setParent(nullptr);
    if (wasActive && !closingAll_)
        activateTop();
}

void ScreenHost::CloseActive() {
    Close(Active());
}

void ScreenHost::CloseAll() {
    closingAll_ = true;
    while (ChildScreen* top = Active())
        Close(top);
    stack_.clear();
    closingAll_ = false;
}

void ScreenHost::activateTop() {
    if (ChildScreen* top = Active()) {
        top->show();
        top->raise();
        top->Activate();
    }
}

void ScreenHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}
