#include "gui/app/quillorystyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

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

QIcon QuilloryStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new ExtensionArrowEngine(false));
    if (icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new ExtensionArrowEngine(true));
    return QProxyStyle::standardIcon(icon, option, widget);
}
