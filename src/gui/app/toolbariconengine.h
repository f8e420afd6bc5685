#pragma once

#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

// Draws one toolbar picture at exactly the device pixels asked for: from its stored picture when one of
// that side is kept (the toolbar's side at every zoom step), otherwise from its drawing, so the picture is
// crisp at every zoom and on every screen while the common sizes need no drawing rendered.
class ToolbarIconEngine : public QIconEngine {
public:
    explicit ToolbarIconEngine(const QString& name);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QPixmap picture(int side); // the normal picture, side device pixels square

    QString name_;
    QHash<int, QPixmap> pictures_; // by side
    QIcon drawing_;                // made on first need
};
