/*
 * Draws a label as a tab caption with an access key and presents it to screen readers as a page
 * tab. marked_ keeps the caption with its & marks for the key and the painting, while the QLabel
 * base holds the plain text. The access key and a screen reader's press both emit activated();
 * selected_ changes only through setSelected().
 */
#include "gui/common/tabcaption.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>

namespace {

// A tab caption as screen readers see it: a page tab named by its caption, selected while in front, that
// can be pressed.
class TabCaptionAccessible : public QAccessibleWidget {
public:
    explicit TabCaptionAccessible(TabCaption* caption) : QAccessibleWidget(caption, QAccessible::PageTab) {}

    // The cast rests on the constructor, which accepts nothing but a TabCaption.
    TabCaption* caption() const { return static_cast<TabCaption*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // An accessible name set on the widget wins over the caption's plain text.
            const QString name = caption()->accessibleName();
            return name.isEmpty() ? caption()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = caption()->isSelected();
        return s;
    }

    QStringList actionNames() const override {
        return caption()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& action) override {
        // Checked again here, as the tab may have been disabled or hidden since the action was
        // offered.
        if (action == pressAction() && caption()->isEnabled() && caption()->isVisible())
            emit caption()->activated();
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return {caption()->accessKey().toString(QKeySequence::NativeText)};
        return {};
    }
};

// Qt calls this with class names from the object's inheritance chain; nullptr leaves the object to
// other factories. The literal has to match the class's name in its meta-object, so renaming the
// class means changing it too.
QAccessibleInterface* captionInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("TabCaption") && object && object->isWidgetType())
        return new TabCaptionAccessible(static_cast<TabCaption*>(object));
    return nullptr;
}

QString withoutMark(QString text) {
    // A doubled mark stands for a real ampersand and is parked as a null character while single
    // marks go: "Cu&t && Paste" becomes "Cut & Paste".
    text.replace(QStringLiteral("&&"), QString(QChar(0)));
    text.remove(u'&');
    text.replace(QChar(0), u'&');
    return text;
}

} // namespace

TabCaption::TabCaption(const QString& caption, QWidget* parent)
    : QLabel(withoutMark(caption), parent), marked_(caption) {
    // The static local installs the factory once, with the first caption, however many follow.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(captionInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // A caption "&Page" takes Alt+P; one without a mark yields an empty sequence, for which no
    // shortcut is registered.
    shortcutId_ = grabShortcut(accessKey());
}

QKeySequence TabCaption::accessKey() const {
    return QKeySequence::mnemonic(marked_);
}

// Setting the same value again sends nothing. The event says only that the selected flag changed,
// and state() supplies the value, so selected_ is updated first.
void TabCaption::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool TabCaption::event(QEvent* event) {
    // The caption's own key is consumed even when it is disabled or hidden, though activated() is
    // then not emitted.
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == shortcutId_) {
        if (isEnabled() && isVisible())
            emit activated();
        return true;
    }
    return QLabel::event(event);
}

void TabCaption::changeEvent(QEvent* event) {
    // A disabled tab leaves its key to whatever else in the window has it.
    if (event->type() == QEvent::EnabledChange)
        setShortcutEnabled(shortcutId_, isEnabled());
    QLabel::changeEvent(event);
}

// Bypasses QLabel's painting, which would draw the plain text as well as the marked one.
void TabCaption::paintEvent(QPaintEvent* event) {
    // The frame as a label draws it, then the caption with its access key underlined where the desktop
    // underlines access keys.
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Either way the & marks are not drawn; the hide flag only drops the underline.
    int flags = int(alignment()) | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        flags |= Qt::TextHideMnemonic;
    QRect room = contentsRect();
    room.adjust(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, flags, palette(), isEnabled(), marked_, foregroundRole());
}
