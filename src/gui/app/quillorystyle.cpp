#include "gui/app/quillorystyle.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// A double chevron pointing right (or down), drawn at whatever size and pixel ratio is asked for.
class ExtensionArrowEngine : public QIconEngine {
public:
    explicit ExtensionArrowEngine(bool down) : down_(down) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State /*state*/) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor colour = QPalette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        painter->setPen(QPen(colour, std::max<qreal>(1, rect.width() / 10.0)));
        painter->translate(rect.center());
        if (down_)
            painter->rotate(90);
        const qreal s = std::min(rect.width(), rect.height()) / 4.0;
        for (qreal x : {-s, 0.0}) {
            QPainterPath chevron;
            chevron.moveTo(x, -s);
            chevron.lineTo(x + s, 0);
            chevron.lineTo(x, s);
            painter->drawPath(chevron);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new ExtensionArrowEngine(down_); }

private:
    bool down_;
};

} // namespace

QuilloryStyle::QuilloryStyle() = default;

// The picture the base style draws a group box's frame with. The base style loads it by file name, and
// Qt then offers the file to every image plug-in before its own PNG reader: four libraries loaded while the
// first screen with a group box is drawn. Read here as the PNG it is, once.
const QPixmap& QuilloryStyle::groupBoxFrame() const {
    if (!groupBoxFrameRead_) {
        groupBoxFrameRead_ = true;
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
                            "png");
        reader.setAutoDetectImageFormat(false);
        groupBoxFrame_ = QPixmap::fromImage(reader.read());
    }
    return groupBoxFrame_;
}

void QuilloryStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    if (element != PE_FrameGroupBox || groupBoxFrame().isNull() ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As the base style draws it: below the title (a box without title or check box keeps a small margin),
    // the picture's corners kept and its edges stretched.
    constexpr int topGap = 3;
    int top = topGap;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame());
}

QIcon QuilloryStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new ExtensionArrowEngine(false));
    if (icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new ExtensionArrowEngine(true));
    return QProxyStyle::standardIcon(icon, option, widget);
}
