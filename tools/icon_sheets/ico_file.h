#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// An ICO file holding each image as a PNG entry (sides up to 256 pixels): the header, one
// directory entry per image, then the PNG data. Qt's own ICO writer stores one image only.
QByteArray ico_file(const QList<QImage>& images);
