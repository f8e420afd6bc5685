#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// The toolbar's pictures. Each is drawn in resources/icons/NAME.svg and kept, ready drawn, as
// NAME-SIZE.png for every size in sizes() (tools/rendericons writes them from the drawings; a test checks
// that they still match). The pictures are read with the built-in PNG reader: no image or icon plugin is
// loaded, and no drawing is parsed or rendered at start-up.
namespace ToolbarIcons {

// The picture's side in device-independent pixels, as the toolbar shows it.
constexpr int Side = 22;

// The sides of the stored pictures: the toolbar's at 1, 1.5 and 2 device pixels per pixel.
QList<int> sides();

// The resource path of a stored picture, e.g. ":/icons/new-22.png".
QString path(const QString& name, int side);

// The icon NAME from its stored pictures; a null icon when none can be read.
QIcon icon(const QString& name);

} // namespace ToolbarIcons
