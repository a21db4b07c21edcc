#pragma once

#include <QIcon>
#include <QString>

// An icon read from a Windows .ico file one size at a time, when the window system asks for
// that size, and let go once it is handed over. QIcon(path) decodes every image of the file at
// once into pixmaps it keeps for the life of the window (a quarter of a megabyte for the
// program's 16 to 256 pixel icon), and finds the format of the PNG images inside by loading
// every image plugin. Here a PNG image is decoded as PNG; any other is read by Qt's ICO plugin.
// A size between those of the file is the next larger one scaled down. Null when the file
// cannot be read or holds no image.
QIcon icon_from_ico_file(const QString& path);
