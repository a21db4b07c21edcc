#pragma once

#include <QImage>

class QIODevice;

// Reads a PNG image with Qt's own PNG decoder, told the format rather than left to guess it:
// guessing asks every image plugin installed whether it can read the data, and so loads them
// all into the process (the JPEG and GIF plugins and their libraries, about 0.2 MiB) to read a
// PNG. A null image when the data is not a readable PNG.
QImage read_png(QIODevice& device);
