#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The program's style: the desktop's own, except that the arrows a toolbar or menu bar shows when its items
// do not fit are drawn here instead of read from image files, and that the picture of a group box's frame
// is read here as the PNG it is. Read by the base style, either made Qt load every image plugin while the
// first window was drawn, a good part of the start-up time.
class QuilloryStyle : public QProxyStyle {
    Q_OBJECT
public:
    QuilloryStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    const QPixmap& groupBoxFrame() const;

    mutable QPixmap groupBoxFrame_; // read when a group box is first drawn; kept as long as the style
    mutable bool groupBoxFrameRead_ = false;
};
