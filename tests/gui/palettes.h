#pragma once

// The three desktop palettes the windows must read well on: the light one of the Fusion style, a usual
// dark one, and a high-contrast one of white text on black with a yellow highlight. Each sets every colour
// group, so that an active, an inactive and a disabled window agree.

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace Palettes {

inline QPalette light() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette();
}

// Sets role in the active and inactive groups to colour, and in the disabled group to disabled when given.
inline void set(QPalette& palette, QPalette::ColorRole role, const QColor& colour,
                const QColor& disabled = QColor()) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role, disabled.isValid() ? disabled : colour);
}

inline QPalette dark() {
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor dimmed(127, 127, 127);
    set(p, QPalette::Window, window);
    set(p, QPalette::WindowText, Qt::white, dimmed);
    set(p, QPalette::Base, base);
    set(p, QPalette::AlternateBase, QColor(66, 66, 66));
    set(p, QPalette::ToolTipBase, window);
    set(p, QPalette::ToolTipText, Qt::white);
    set(p, QPalette::PlaceholderText, QColor(160, 160, 160));
    set(p, QPalette::Text, Qt::white, dimmed);
    set(p, QPalette::Button, window);
    set(p, QPalette::ButtonText, Qt::white, dimmed);
    set(p, QPalette::BrightText, Qt::red);
    set(p, QPalette::Light, QColor(75, 75, 75));
    set(p, QPalette::Midlight, QColor(66, 66, 66));
    set(p, QPalette::Mid, QColor(40, 40, 40));
    set(p, QPalette::Dark, QColor(35, 35, 35));
    set(p, QPalette::Shadow, QColor(20, 20, 20));
    set(p, QPalette::Link, QColor(42, 130, 218));
    set(p, QPalette::LinkVisited, QColor(130, 100, 218));
    set(p, QPalette::Highlight, QColor(42, 130, 218), QColor(80, 80, 80));
    set(p, QPalette::HighlightedText, Qt::black, dimmed);
    return p;
}

inline QPalette highContrast() {
    QPalette p;
    const QColor dimmed(166, 166, 166); // still readable on black: disabled controls are exempt anyway
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase,
          QPalette::Shadow, QPalette::Mid})
        set(p, role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        set(p, role, Qt::white, dimmed);
    set(p, QPalette::Light, Qt::white);
    set(p, QPalette::Midlight, Qt::white);
    set(p, QPalette::Dark, Qt::white);
    set(p, QPalette::PlaceholderText, dimmed);
    set(p, QPalette::Link, QColor(255, 255, 0));
    set(p, QPalette::LinkVisited, QColor(0, 255, 255));
    set(p, QPalette::Highlight, QColor(255, 255, 0), dimmed);
    set(p, QPalette::HighlightedText, Qt::black);
    return p;
}

// The palettes by name: "light", "dark", "high contrast".
inline QStringList names() {
    return {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("high contrast")};
}

inline QPalette byName(const QString& name) {
    if (name == u"dark")
        return dark();
    if (name == u"high contrast")
        return highContrast();
    return light();
}

} // namespace Palettes
