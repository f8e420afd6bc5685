/*
 * Turns a picture name into pixels for Qt's icon calls. Painting converts the rectangle to device
 * pixels, the shorter side picks the square, and the normal look comes from the engine's cache, a
 * stored picture or the drawing. Greyed and selected looks are derived from it on request and stay
 * out of that cache.
 */
#include "gui/app/toolbariconengine.h"

#include "gui/app/toolbaricons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ToolbarIconEngine::ToolbarIconEngine(const QString& name) : name_(name) {}

QPixmap ToolbarIconEngine::picture(int side) {
    auto it = pictures_.find(side);
    if (it != pictures_.end())
        return *it;
    QPixmap made;
    if (ToolbarIcons::sides().contains(side)) {
        made = QPixmap::fromImage(ToolbarIcons::picture(name_, side));
    } else {
        if (drawing_.isNull())
            drawing_ = QIcon(ToolbarIcons::drawingPath(name_));
        // The ratio of 1.0 makes side count as device pixels; the application's own ratio would
        // enlarge the result.
        made = drawing_.pixmap(QSize(side, side), 1.0);
    }
    return *pictures_.insert(side, made);
}

QPixmap ToolbarIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) {
    QPixmap result = picture(std::min(size.width(), size.height()));
    if (mode != QIcon::Normal && !result.isNull()) {
        // The greyed and selected looks come from the style, as for every other icon.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    return result;
}

QPixmap ToolbarIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                        qreal /*scale*/) {
    return pixmap(size, mode, state); // size is already in device pixels
}

void ToolbarIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap shown = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    // A 22-pixel rectangle at ratio 1.5 fetches 33 device pixels; marking them with the ratio
    // makes them cover 22 units again instead of 33.
    shown.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), shown);
}

QSize ToolbarIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    const int side = std::min(size.width(), size.height());
    return {side, side};
}

QIconEngine* ToolbarIconEngine::clone() const {
    // Only the name is passed on, so the copy fills caches of its own.
    return new ToolbarIconEngine(name_);
}

QString ToolbarIconEngine::key() const {
    return QStringLiteral("ToolbarIconEngine");
}
