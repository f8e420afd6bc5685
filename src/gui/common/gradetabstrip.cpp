/*
 * Builds a strip of four overlapping tabs and turns mouse clicks and access keys into the same
 * pressed, released and clicked signals. Mouse events on the captions arrive through an event
 * filter, keys through each caption's activated signal. The strip does not select a tab by itself:
 * whoever receives the signals calls setSelected. Changes to selection, enabling or visibility
 * emit tabsChanged, so that listeners can ask again which tabs are usable.
 */
#include "gui/common/gradetabstrip.h"

#include "core/printing/twips.h"
#include "gui/common/elision.h"
#include "gui/common/readablecolour.h"
#include "gui/common/tabcaption.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The three arrays run parallel and are indexed by the Tab values, so their order must match the
// enum.
const char* const CaptionNames[4] = {"Label8", "Label9", "Label10", "Label2"};
const char* const PictureNames[4] = {"Image16", "Image17", "Image18", "Image19"};
// The captions with their access keys; letters chosen apart from the menu bar's and the grade screens'.
const char* const Captions[4] = {"Edit Gr&id", "Grade En&try", "Na&me Entry", "Grade Re&port"};

constexpr int TabWidth = 110;
constexpr int StripHeight = 26;

// A tab picture: a folder tab drawn taller than the strip, so only its upper part shows.
class TabPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel puts the one-pixel outline on pixel centres. The path is left open at the
        // bottom, so filling closes it but no line is drawn there.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0);
        QPainterPath path;
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.left() + 6, r.top() + 2);
        path.quadTo(r.left() + 8, r.top(), r.left() + 12, r.top());
        path.lineTo(r.right() - 12, r.top());
        path.quadTo(r.right() - 8, r.top(), r.right() - 6, r.top() + 2);
        path.lineTo(r.right(), r.bottom());
        p.fillPath(path, palette().button());
        p.setPen(palette().color(QPalette::Dark));
        p.drawPath(path);
    }
};

// The strip as screen readers see it: a page tab list whose items are the four captions (the tab pictures
// are drawing only).
class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(GradeTabStrip* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList, QStringLiteral("Grade tabs")) {}

    GradeTabStrip* strip() const { return static_cast<GradeTabStrip*>(widget()); }

    int childCount() const override { return 4; }
    QAccessibleInterface* child(int index) const override {
        // The index becomes a Tab and then an array index, so it must be within 0 to 3.
        if (index < 0 || index >= 4)
            return nullptr;
        return QAccessible::queryAccessibleInterface(
            strip()->caption(static_cast<GradeTabStrip::Tab>(index)));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < 4; ++i)
            if (child && child->object() == strip()->caption(static_cast<GradeTabStrip::Tab>(i)))
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Both the point and the child's rectangle are in screen coordinates, so no mapping is
        // needed.
        for (int i = 0; i < 4; ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
};

// Qt asks the installed factories with an object's class names. Returning null for other classes
// leaves them to the remaining factories and Qt's own interfaces.
QAccessibleInterface* stripInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("GradeTabStrip") && object && object->isWidgetType())
        return new TabStripAccessible(static_cast<GradeTabStrip*>(object));
    return nullptr;
}

} // namespace

GradeTabStrip::GradeTabStrip(QWidget* parent) : QWidget(parent) {
    // A function-local static runs once, so several strips still install one factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(stripInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Picture4"));
    setFixedHeight(StripHeight);
    for (int i = 0; i < 4; ++i) {
        auto* picture = new TabPicture(this);
        picture->setObjectName(QString::fromLatin1(PictureNames[i]));
        // Tabs are 110 wide but set 104 apart, at x 4, 108, 212 and 316, so neighbours overlap by
        // 6 pixels. The picture is 38 high in a strip of 26, which hides its lower part.
        picture->setGeometry(4 + i * (TabWidth - 6), loweredOffset(), TabWidth, StripHeight + 12);
        pictures_[i] = picture;

        auto* caption = new TabCaption(QString::fromLatin1(Captions[i]), this);
        caption->setObjectName(QString::fromLatin1(CaptionNames[i]));
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(4 + i * (TabWidth - 6) + 14, 5, TabWidth - 28, StripHeight - 9);
        caption->setFrameShape(QFrame::NoFrame);
        caption->setCursor(Qt::PointingHandCursor);
        // The caption lies on its tab picture, which is drawn in the button colour.
        caption->setForegroundRole(QPalette::ButtonText);
        // The filter sees the caption's mouse events before the label does; see eventFilter.
        caption->installEventFilter(this);
        connect(caption, &TabCaption::activated, this, [this, i] { activate(static_cast<Tab>(i)); });
        captions_[i] = caption;
    }
    applyColours();
    // Later tabs lie under earlier ones, as cards in a file drawer; each caption above its own picture.
    for (int i = 3; i >= 0; --i) {
        pictures_[i]->raise();
        captions_[i]->raise();
    }
}

int GradeTabStrip::loweredOffset() {
    return Twips::toPixels(40);
}

QLabel* GradeTabStrip::caption(Tab tab) const {
    return captions_[tab];
}
QWidget* GradeTabStrip::picture(Tab tab) const {
    return pictures_[tab];
}

void GradeTabStrip::setCaptionBold(Tab tab, bool bold) {
    QFont f = captions_[tab]->font();
    f.setBold(bold);
    f.setPointSizeF(font().pointSizeF()); // the strip's own size, before any shrinking for the bold face
    captions_[tab]->setFont(f);
    Elision::shrinkFontToFit(captions_[tab]);
    // current() goes by this selected flag, not by the font. The signal is sent only on a real
    // change, so repeating a call is silent.
    if (captions_[tab]->isSelected() != bold) {
        captions_[tab]->setSelected(bold);
        emit tabsChanged();
    }
}

bool GradeTabStrip::isCaptionBold(Tab tab) const {
    return captions_[tab]->font().bold();
}

// Lowering only moves the picture; the stacking order changes when a tab is raised. The caption
// must be raised after its picture, or the picture would cover it.
void GradeTabStrip::setPictureRaised(Tab tab, bool raised) {
    QWidget* p = pictures_[tab];
    p->move(p->x(), raised ? 0 : loweredOffset());
    if (raised) {
        // The raised tab lies in front of its neighbours.
        p->raise();
        captions_[tab]->raise();
    }
}

bool GradeTabStrip::isPictureRaised(Tab tab) const {
    return pictures_[tab]->y() == 0;
}

// Touches this tab alone. The caller must deselect the former one; with two selected, current()
// reports the lower index.
void GradeTabStrip::setSelected(Tab tab, bool selected) {
    setCaptionBold(tab, selected);
    setPictureRaised(tab, selected);
}

void GradeTabStrip::setCaptionEnabled(Tab tab, bool enabled) {
    // Compares the caption's own state apart from the strip's. With isEnabled(), every caption of
    // a disabled strip would look disabled already, and a call to disable one would be lost.
    if (captions_[tab]->isEnabledTo(this) == enabled)
        return;
    captions_[tab]->setEnabled(enabled);
    emit tabsChanged();
}

int GradeTabStrip::current() const {
    for (int i = 0; i < 4; ++i)
        if (captions_[i]->isSelected())
            return i;
    return -1;
}

bool GradeTabStrip::isTabUsable(Tab tab) const {
    return isVisible() && isEnabled() && captions_[tab]->isEnabled();
}

// Sends the signals in the order of a mouse click, without drawing the pressed frame.
bool GradeTabStrip::activate(Tab tab) {
    if (!isTabUsable(tab))
        return false;
    emit captionPressed(tab);
    emit captionReleased(tab);
    emit captionClicked(tab);
    return true;
}

bool GradeTabStrip::activateNext(int step) {
    const int from = current();
    // With no tab in front, the start is chosen so that the first step lands on an end: step 1
    // goes from -1 to 0, step -1 from 0 to 3.
    int tab = from < 0 ? (step > 0 ? -1 : 0) : from;
    for (int i = 0; i < 4; ++i) {
        // Adding 4 keeps the remainder from going negative. From tab 3, step 1 gives 8 % 4 = 0.
        tab = (tab + step + 4) % 4;
        if (tab != from && isTabUsable(static_cast<Tab>(tab)))
            return activate(static_cast<Tab>(tab));
    }
    return false;
}

void GradeTabStrip::applyColours() {
    // The desktop's button text on its button colour, made readable where the two are too alike.
    for (TabCaption* caption : captions_) {
        QPalette colours = caption->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            // The wanted colour is read from the strip's palette, not the caption's, so repeated
            // calls do not build on an earlier adjustment.
            const QColor wanted = palette().color(group, QPalette::ButtonText);
            colours.setColor(group, QPalette::ButtonText,
                             ReadableColour::on(wanted, palette().color(group, QPalette::Button)));
        }
        caption->setPalette(colours);
    }
}

void GradeTabStrip::changeEvent(QEvent* event) {
    // Setting the captions' palettes sends this event to them, not to the strip, so it does not
    // loop.
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    // Usability depends on the strip's own enabled state as well as the captions'.
    if (event->type() == QEvent::EnabledChange)
        emit tabsChanged();
    QWidget::changeEvent(event);
}

void GradeTabStrip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit tabsChanged();
}

void GradeTabStrip::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit tabsChanged();
}

int GradeTabStrip::tabOf(QObject* object) const {
    for (int i = 0; i < 4; ++i)
        if (captions_[i] == object)
            return i;
    return -1;
}

bool GradeTabStrip::eventFilter(QObject* watched, QEvent* event) {
    const int tab = tabOf(watched);
    // Events of other objects, and those of a disabled caption, go on unchanged.
    if (tab < 0 || !captions_[tab]->isEnabled())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            pressed_[tab] = true;
            captions_[tab]->setFrameShape(QFrame::Box);
            captions_[tab]->setLineWidth(1);
            emit captionPressed(static_cast<Tab>(tab));
        }
        // Presses of the other buttons are swallowed too, without a signal.
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release counts only if the left press began on this caption.
        if (mouse->button() == Qt::LeftButton && pressed_[tab]) {
            pressed_[tab] = false;
            captions_[tab]->setFrameShape(QFrame::NoFrame);
            emit captionReleased(static_cast<Tab>(tab));
            // Qt sends the release to the pressed widget even when the pointer has left it.
            // Letting go at x = 90 on a caption 82 wide therefore emits captionReleased but no
            // click.
            if (captions_[tab]->rect().contains(mouse->position().toPoint()))
                emit captionClicked(static_cast<Tab>(tab));
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
