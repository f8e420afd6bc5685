#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The toolbar's pictures. Each is drawn in resources/icons/NAME.svg; all of them are kept, ready drawn,
// as one column per side, resources/icons/toolbar-SIDE.png, in the order of names() (tools/rendericons
// writes the columns from the drawings; a test checks that they still match). The build stores each column
// as raw pixels among the resources (tools/iconpixels), so a column is only copied when first shown: no
// picture is decoded, no image or icon plugin is loaded and no drawing is parsed or rendered.
namespace ToolbarIcons {

// The picture's side in device-independent pixels, as the toolbar shows it.
constexpr int Side = 22;

// The sides of the stored pictures: the toolbar's at every zoom step (1 to 3 device pixels per pixel).
QList<int> sides();

// The pictures' names, top to bottom in each column: the drawings' file names in alphabetical order.
QStringList names();

// The resource path of the raw pixels of the column of one side, e.g. ":/icons/toolbar-22.argb".
QString columnPath(int side);

// The stored picture NAME of one of sides(); a null image when there is none.
QImage picture(const QString& name, int side);

// The resource path of the drawing NAME, e.g. ":/icons/save.svg".
QString drawingPath(const QString& name);

// The icon NAME: its stored pictures where one of the side asked for is kept, its drawing otherwise; a
// null icon when NAME is not one of names().
QIcon icon(const QString& name);

} // namespace ToolbarIcons
