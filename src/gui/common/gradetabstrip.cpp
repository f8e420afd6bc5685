#include "gui/common/gradetabstrip.h"

#include "core/printing/twips.h"
#include "gui/common/elision.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const char* const CaptionNames[4] = {"Label8", "Label9", "Label10", "Label2"};
const char* const PictureNames[4] = {"Image16", "Image17", "Image18", "Image19"};
const char* const Captions[4] = {"Edit Grid", "Grade Entry", "Name Entry", "Grade Report"};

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

} // namespace

GradeTabStrip::GradeTabStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture4"));
    setFixedHeight(StripHeight);
    for (int i = 0; i < 4; ++i) {
        auto* picture = new TabPicture(this);
        picture->setObjectName(QString::fromLatin1(PictureNames[i]));
        picture->setGeometry(4 + i * (TabWidth - 6), loweredOffset(), TabWidth, StripHeight + 12);
        pictures_[i] = picture;

        auto* caption = new QLabel(QString::fromLatin1(Captions[i]), this);
        caption->setObjectName(QString::fromLatin1(CaptionNames[i]));
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(4 + i * (TabWidth - 6) + 14, 5, TabWidth - 28, StripHeight - 9);
        caption->setFrameShape(QFrame::NoFrame);
        caption->setCursor(Qt::PointingHandCursor);
        caption->installEventFilter(this);
        captions_[i] = caption;
    }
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
}

bool GradeTabStrip::isCaptionBold(Tab tab) const {
    return captions_[tab]->font().bold();
}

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

void GradeTabStrip::setSelected(Tab tab, bool selected) {
    setCaptionBold(tab, selected);
    setPictureRaised(tab, selected);
}

void GradeTabStrip::setCaptionEnabled(Tab tab, bool enabled) {
    captions_[tab]->setEnabled(enabled);
}

int GradeTabStrip::tabOf(QObject* object) const {
    for (int i = 0; i < 4; ++i)
        if (captions_[i] == object)
            return i;
    return -1;
}

bool GradeTabStrip::eventFilter(QObject* watched, QEvent* event) {
    const int tab = tabOf(watched);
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
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && pressed_[tab]) {
            pressed_[tab] = false;
            captions_[tab]->setFrameShape(QFrame::NoFrame);
            emit captionReleased(static_cast<Tab>(tab));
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
